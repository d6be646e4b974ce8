#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// A vertex as the shaders get it: placed in the world, with its material worked in.
struct WorldVertex {
    enum Flags : uint8_t { edges = 1, unlit = 2, noFog = 4, glass = 8 };

    Vector3 position, normal;
    Vector2 face, faceSize;
    uint32_t color = 0;
    uint8_t pattern = 0, decal = 0, flags = 0;
    uint8_t glow = 0;         ///< 255 adds its light to what is behind it instead of covering that.
    uint32_t silhouette = 0;  ///< That of its material.
};
