#pragma once

#include "framework/data/BombType.h"

#include <array>

/// The completed stages after which each main bomb kind can be upgraded, and its bomb sets come into play.
inline constexpr std::array<int, mainBombKinds> maxBombsStages{0, 2, 6, 12, 24};
