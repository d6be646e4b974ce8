#pragma once

#include "engine/render/Material.h"
#include "framework/data/BombType.h"

/// The colours that a bomb's shell comes in. The first look of each kind matches its icon.
namespace BombLooks {

inline constexpr int count = 4;  ///< For each kind.

/// A look that does not exist gives the first. The bonus bomb and the barrel have only that.
MaterialPtr MaterialOf(BombType type, int look);
/// The look that the player has chosen.
MaterialPtr Chosen(BombType type);

}  // namespace BombLooks
