/*
 * Declares an RGBA picture and its reading and writing as PNG.
 */
#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <vector>

struct Bitmap {
    Vector2Int size;
    // Holds `size.x * size.y * 4` bytes, without row padding.
    std::vector<uint8_t> rgba;  ///< Top row first, straight alpha.
};

std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap);
