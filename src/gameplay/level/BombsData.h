#pragma once

#include "engine/scene/Resources.h"
#include "gameplay/bombs/BombInfo.h"

/// The bomb set at `path` + its number.
struct BombsData : Asset {
    static constexpr const char* path = "BombsData/BombsData";

    std::vector<BombInfo> Bombs;
};
