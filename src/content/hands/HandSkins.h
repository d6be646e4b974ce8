#pragma once

#include "engine/render/Material.h"

inline constexpr int handSkinCount = 5;

/// The gloves' material for a look; the first for one that does not exist. Cuffs and sleeves keep their colours.
MaterialPtr HandSkin(int look);
