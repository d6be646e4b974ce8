#include "engine/render/Placement.h"

#include "engine/core/Columns.h"

#include <cstddef>

// Each place is written with a spare lane over the start of the normal, which follows it.
static_assert(offsetof(WorldVertex, normal) == sizeof(Vector3));

// The cofactors turn normals rightly under any scale.
glm::mat3 NormalTurn(const glm::mat3& turn) {
    glm::mat3 turnNormal{glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1])};
    const float volume = glm::dot(turn[0], turnNormal[0]);
    if (std::abs(volume) > 1e-12f) turnNormal *= 1 / volume;
    return turnNormal;
}

void PlaceMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material, std::span<WorldVertex> out,
               const Facing* facing) {
    const Columns turn(glm::mat3{matrix}, matrix[3]), turnNormal(NormalTurn(glm::mat3{matrix}), {});
    const uint32_t tint = material.tint.Packed(), fade = tint | 0x00FFFFFF;
    const uint8_t flags = (material.shading == Shading::unlit ? WorldVertex::unlit : 0) |
                          (material.shading == Shading::glass ? WorldVertex::glass : 0) |
                          (material.fog ? 0 : WorldVertex::noFog);
    WorldVertex* placed = out.data();
    // Long runs of vertices share one colour, and the corners of a facet their normal.
    std::pair<uint32_t, bool> paint{0, false};
    uint32_t color = 0;
    Vector3 normal;
    const int steps = facing ? int(facing->shades.size()) - 1 : 0;
    for (const Vertex& vertex : mesh.vertices()) {
        if (paint != std::pair(vertex.color, vertex.tinted) || (facing && vertex.normal != normal) ||
            &vertex == mesh.vertices().data()) {
            paint = {vertex.color, vertex.tinted};
            color = MultiplyPacked(vertex.color, vertex.tinted ? tint : fade);
            if (facing) {
                normal = vertex.normal;
                const uint32_t shade =
                    facing->shades[std::clamp(int(glm::dot(normal, facing->toEye) * float(steps) + 0.5f), 0, steps)];
                color = color == 0xFFFFFFFF ? shade : MultiplyPacked(color, shade);
            }
        }
        turn.ApplyOver(vertex.position, placed->position);
        turnNormal.Apply(vertex.normal, placed->normal);
        placed->face = vertex.face;
        placed->faceSize = vertex.faceSize;
        placed->color = color;
        placed->pattern = uint8_t(vertex.tinted ? material.pattern.value_or(vertex.pattern) : vertex.pattern);
        placed->decal = uint8_t(vertex.decal);
        placed->flags = uint8_t(flags | (vertex.edges ? WorldVertex::edges : 0));
        placed->glow = 0;
        ++placed;
    }
}

void MovePlacedMesh(const Mesh& mesh, const Matrix4& matrix, std::span<WorldVertex> placed) {
    const Columns turn(glm::mat3{matrix}, matrix[3]), turnNormal(NormalTurn(glm::mat3{matrix}), {});
    WorldVertex* out = placed.data();
    for (const Vertex& vertex : mesh.vertices()) {
        turn.ApplyOver(vertex.position, out->position);
        turnNormal.Apply(vertex.normal, out->normal);
        ++out;
    }
}
