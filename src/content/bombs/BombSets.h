#pragma once

#include "engine/core/Json.h"
#include "gameplay/level/BombsData.h"

/// Reads a set such as {"gen": [10, 20], "black": [5, 10]}: for each kind, the range its count is drawn from, the upper
/// end left out. Throws `std::runtime_error` with the reason for one that the game could not play.
BombsData ParseBombSet(const Json& document);

/// Serves the files of assets/bombsets under the bomb sets' resource paths.
void ServeBombSets();
