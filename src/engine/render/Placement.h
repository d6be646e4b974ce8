#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldVertex.h"

#include <span>

/// Writes the vertices of `mesh`, moved by `matrix` and painted with `material`, to `out`.
void PlaceMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material, std::span<WorldVertex> out);

/// Multiplies two packed colours.
inline uint32_t MultiplyPacked(uint32_t a, uint32_t b) {
    uint32_t product = 0;
    for (int shift = 0; shift < 32; shift += 8)
        product |= ((a >> shift & 255) * ((b >> shift & 255) + 1) >> 8) << shift;
    return product;
}
