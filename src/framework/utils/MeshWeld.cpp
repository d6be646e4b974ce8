/*
 * Welds a mesh in two steps: WeldMesh maps each old vertex to the first one at its position and
 * rewrites the indices, and WeldVertices then filters the triangles of that result.
 */
#include "framework/utils/MeshWeld.h"

#include <unordered_map>

#include <glm/gtx/hash.hpp>

MeshPtr MeshWeld::WeldMesh(const Mesh& aMesh, float) {
    std::unordered_map<Vector3, uint32_t> duplicateHashTable(aMesh.vertices().size());
    std::vector<Vertex> vertices;
    std::vector<uint32_t> newIndexOf, indices;
    for (const Vertex& vertex : aMesh.vertices()) {
        // The index offered is the one the vertex gets if it is pushed next. Positions A, B, A
        // give the new indices 0, 1, 0.
        const auto [entry, isFirst] = duplicateHashTable.try_emplace(vertex.position, uint32_t(vertices.size()));
        if (isFirst) vertices.push_back(vertex);
        newIndexOf.push_back(entry->second);
    }
    for (uint32_t index : aMesh.indices()) indices.push_back(newIndexOf[index]);
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

MeshPtr MeshWeld::WeldVertices(const Mesh& aMesh) {
    const MeshPtr welded = WeldMesh(aMesh);
    const std::vector<uint32_t>& all = welded->indices();
    std::vector<uint32_t> kept;
    for (size_t i = 0; i + 2 < all.size(); i += 3) {
        const uint32_t a = all[i], b = all[i + 1], c = all[i + 2];
        // A triangle with two equal corners has collapsed to a line or a point.
        if (a != b && b != c && c != a) kept.insert(kept.end(), {a, b, c});
    }
    return std::make_shared<const Mesh>(welded->vertices(), std::move(kept));
}
