#pragma once

#include "engine/core/Math.h"

class Node;
class ObjectDamage;

/// The unseen solid things of worlds and levels.
namespace Solids {

/// Endless ground at `height`. Every world needs it, so that nothing falls for ever.
Node& AddGround(Node& parent, float height = 0);
/// A box of terrain: a quay, a rock, a wall of the scenery. Sticky bombs hold on it if `holdsBombs`.
Node& AddTerrainBox(Node& parent, Bounds box, bool holdsBombs = false);
/// A box that destroys whatever touches it, such as a sea bed.
Node& AddKillZone(Node& parent, Bounds box);
/// Makes `node` a heavy body that fills `box`, in its own space. Its pieces go below it.
ObjectDamage& MakeHeavyBody(Node& node, Bounds box);

}  // namespace Solids
