#pragma once

#include "engine/scene/Resources.h"

/// The record at "WorldData/world" + index.
struct WorldData : Asset {
    int WorldID = 0;  ///< Names the world's scene and its level folder.
    int MaxLvlCount = 0;
};
