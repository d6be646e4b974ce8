#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldVertex.h"

#include <span>

/// Shades each vertex by how squarely it faces the eye: from the first of `shades` when it is seen edge on to the last
/// when it faces the eye.
struct Facing {
    Vector3 toEye;  ///< In the mesh's own space, of unit length.
    std::span<const uint32_t> shades;
};

/// Writes the vertices of `mesh`, moved by `matrix` and painted with `material`, to `out`.
void PlaceMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material, std::span<WorldVertex> out,
               const Facing* facing = nullptr);
/// Turns normals as `turn` turns points, under any scale. Their length is left to the shader.
glm::mat3 NormalTurn(const glm::mat3& turn);
/// Moves vertices that `PlaceMesh` wrote for `mesh` to `matrix`, keeping their paint.
void MovePlacedMesh(const Mesh& mesh, const Matrix4& matrix, std::span<WorldVertex> placed);

/// Multiplies two packed colours.
inline uint32_t MultiplyPacked(uint32_t a, uint32_t b) {
    uint32_t product = 0;
    for (int shift = 0; shift < 32; shift += 8)
        product |= ((a >> shift & 255) * ((b >> shift & 255) + 1) >> 8) << shift;
    return product;
}
