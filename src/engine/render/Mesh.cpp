/*
 * Groups a mesh's triangles by the detail that their first vertex asks for, so that each detail is
 * one unbroken run of indices, and keeps the bounds and version in step.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace {

Detail DetailOf(const Vertex& vertex) {
    if (vertex.decal != Decal::none) return Detail::decal;
    if (vertex.pattern != Pattern::none) return vertex.edges ? Detail::patternAndEdges : Detail::pattern;
    return vertex.edges ? Detail::edges : Detail::none;
}

}  // namespace

uint32_t Mesh::NewVersion() {
    // Counted over all meshes, so that one made where another was freed is not taken for it.
    static std::atomic<uint32_t> versions = 0;
    return ++versions;
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices) : points(std::move(vertices)) {
    // Starts at a real vertex, so that the box holds nothing but the mesh's own points.
    if (!points.empty()) box = {points[0].position, points[0].position};
    for (const Vertex& vertex : points) box.Include(vertex.position);

    SetIndices(indices);
}

void Mesh::SetIndices(std::span<const uint32_t> indices) {
    changes = NewVersion();
    triangles.clear();
    triangles.reserve(indices.size());
    // One pass per detail keeps the given order within a run. Detail d lies between runs[d] and
    // runs[d + 1]; runs[0] stays 0.
    for (size_t detail = 0; detail < detailCount; ++detail) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (DetailOf(points[indices[i]]) != Detail(detail)) continue;
            triangles.insert(triangles.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
        runs[detail + 1] = uint32_t(triangles.size());
    }
}
