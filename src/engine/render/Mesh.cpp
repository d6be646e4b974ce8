#include "engine/render/Mesh.h"

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : points(std::move(vertices)), triangles(std::move(indices)) {
    if (!points.empty()) box = {points[0].position, points[0].position};
    for (const Vertex& vertex : points) {
        box.Include(vertex.position);
        hasPatterns |= vertex.pattern != Pattern::none || vertex.decal != Decal::none || vertex.edges;
    }
}
