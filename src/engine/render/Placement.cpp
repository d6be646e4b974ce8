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
    const uint32_t tint = material.tint.Packed(), fade = tint | 0x00FFFFFF, silhouette = material.silhouette.Packed();
    const uint8_t flags = (material.shading == Shading::unlit ? WorldVertex::unlit : 0) |
                          (material.shading == Shading::glass ? WorldVertex::glass : 0) |
                          (material.fog ? 0 : WorldVertex::noFog);
    const bool repattern = material.pattern.has_value();
    const auto pattern = uint8_t(material.pattern.value_or(Pattern::none));
    const int steps = facing ? int(facing->shades.size()) - 1 : 0;

    // Long runs of vertices share one colour, and the corners of a facet their normal; the vertices of a smooth mesh
    // each have a normal of their own, but neighbours mostly share a shade.
    const auto place = [&]<bool shaded>() {
        WorldVertex* placed = out.data();
        uint64_t paint = ~uint64_t{0};  ///< The colour and tint of the last vertex; never those of a real one.
        uint32_t painted = 0, color = 0;
        Vector3 normal;
        int step = -1;
        for (const Vertex& vertex : mesh.vertices()) {
            const uint64_t own = vertex.color | uint64_t(vertex.tinted) << 32;
            const bool repainted = own != paint;
            if (repainted) {
                paint = own;
                painted = color = MultiplyPacked(vertex.color, vertex.tinted ? tint : fade);
            }
            if constexpr (shaded) {
                if (repainted || vertex.normal != normal) {
                    normal = vertex.normal;
                    const int now = std::clamp(int(glm::dot(normal, facing->toEye) * float(steps) + 0.5f), 0, steps);
                    if (repainted || now != step) {
                        step = now;
                        const uint32_t shade = facing->shades[size_t(step)];
                        color = painted == 0xFFFFFFFF ? shade : MultiplyPacked(painted, shade);
                    }
                }
            }
            turn.ApplyOver(vertex.position, placed->position);
            turnNormal.Apply(vertex.normal, placed->normal);
            placed->face = vertex.face;
            placed->faceSize = vertex.faceSize;
            placed->color = color;
            placed->pattern = vertex.tinted && repattern ? pattern : uint8_t(vertex.pattern);
            placed->decal = uint8_t(vertex.decal);
            placed->flags = uint8_t(flags | (vertex.edges ? WorldVertex::edges : 0));
            placed->glow = 0;
            placed->silhouette = silhouette;
            ++placed;
        }
    };
    if (facing) {
        place.operator()<true>();
    } else {
        place.operator()<false>();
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
