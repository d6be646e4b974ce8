#pragma once

#include "publisher/houseads/HouseCreative.h"

/// What the house ads tell of, in the game: whether the player can open it, and opening it.
namespace HousePromotion {

bool CanOpen(HouseCreative creative);
/// Waits for the hub, where the ad's button was tapped on the way home.
void Open(HouseCreative creative);

}  // namespace HousePromotion
