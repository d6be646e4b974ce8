#include "engine/render/Placement.h"

void PlaceMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material, std::span<WorldVertex> out) {
    const glm::mat3 turn{matrix};
    const Vector3 origin = matrix[3];
    // The cofactors turn normals rightly under any scale; the shader restores their length.
    glm::mat3 turnNormal{glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1])};
    const float volume = glm::dot(turn[0], turnNormal[0]);
    if (std::abs(volume) > 1e-12f) turnNormal *= 1 / volume;

    const uint32_t tint = material.tint.Packed(), fade = tint | 0x00FFFFFF;
    const uint8_t flags = (material.shading == Shading::unlit ? WorldVertex::unlit : 0) |
                          (material.shading == Shading::glass ? WorldVertex::glass : 0) |
                          (material.fog ? 0 : WorldVertex::noFog);
    WorldVertex* placed = out.data();
    // Long runs of vertices share one colour.
    std::pair<uint32_t, bool> paint{0, false};
    uint32_t color = 0;
    for (const Vertex& vertex : mesh.vertices()) {
        if (paint != std::pair(vertex.color, vertex.tinted)) {
            paint = {vertex.color, vertex.tinted};
            color = MultiplyPacked(vertex.color, vertex.tinted ? tint : fade);
        }
        *placed++ = {origin + turn * vertex.position,
                     turnNormal * vertex.normal,
                     vertex.face,
                     vertex.faceSize,
                     color,
                     uint8_t(vertex.tinted ? material.pattern.value_or(vertex.pattern) : vertex.pattern),
                     uint8_t(vertex.decal),
                     uint8_t(flags | (vertex.edges ? WorldVertex::edges : 0))};
    }
}
