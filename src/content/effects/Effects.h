#pragma once

#include "content/effects/Effect.h"
#include "framework/data/BombType.h"

class Node;
class ParticleSystem;
class Trail;

/// The effects other than explosions.
namespace Effects {

Effect Dust();
/// Its first layer takes the shape, size and material of the cell that crumbles.
Effect Debris();
Effect PickUp();
Effect KnockOut();
Effect Splash();

// These run for as long as their node is active. `size` is the radius of the bomb, in the node's units.

/// A spitting spark, for a node at the tip of a fuse.
ParticleSystem& AddFuseSparks(Node& tip, float size);
/// Flame and smoke, for a node at a rocket's nozzle.
ParticleSystem& AddExhaust(Node& nozzle, float size);
/// A ribbon in the kind's colour.
Trail& AddTrail(Node& bomb, BombType kind, float size);

}  // namespace Effects
