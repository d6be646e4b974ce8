#pragma once

namespace Ostrel {

/// The features of the game that its house ads tell of, in the order in which they come round.
enum class HouseCreative { bombs, lootCases, league, fortuneWheel, patrol, upgrades };

}  // namespace Ostrel

using Ostrel::HouseCreative;
