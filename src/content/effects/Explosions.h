#pragma once

#include "content/effects/Effect.h"
#include "framework/data/BombType.h"

namespace Explosions {

/// At scale 1 it suits a blast radius of about 20 units.
Effect Of(BombType kind);
/// A red barrel going up in a pillar of fire.
Effect Gas();

}  // namespace Explosions
