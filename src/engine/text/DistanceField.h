#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

/// Turns an antialiased picture of a shape into a signed distance field that is `reduction` times smaller along each
/// side: half-way on the edge, 0 at `spread` of its pixels outside, 255 as far inside. `reduction` must be odd.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Vector2Int size, int reduction, int spread);
