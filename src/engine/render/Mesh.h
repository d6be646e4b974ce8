#pragma once

#include "engine/core/Math.h"
#include "engine/render/Surface.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

struct Vertex {
    Vector3 position, normal;
    Vector2 face;         ///< Where on its face it lies: 0..1 from the left and from the bottom, seen from outside.
    Vector2 faceSize{1};  ///< Of the whole face, in units.
    uint32_t color = 0xFFFFFFFF;  ///< See `Color::Packed`.
    Pattern pattern = Pattern::none;
    Decal decal = Decal::none;
    bool edges = false, tinted = true;
};

/// What a face needs of its shader, in drawing order. Software GL pays for every part of one, used or not.
enum class Detail {
    decal,  ///< With or without the rest.
    patternAndEdges,
    edges,
    none,
    pattern,  ///< Last, because that is mostly the ground, which everything else hides.
};
constexpr size_t detailCount = 5;

/// Triangles, wound clockwise seen from outside: cross(b - a, c - a) points outwards.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return points; }
    const std::vector<uint32_t>& indices() const { return triangles; }
    const Bounds& bounds() const { return box; }
    /// Counts the times its vertices were reshaped.
    uint32_t shapeVersion() const { return reshapes; }
    /// New with every change, to its vertices or to its triangles, and never that of another mesh's other triangles:
    /// two meshes of one version have the same triangles.
    uint32_t version() const { return changes; }
    /// The run of `indices` whose triangles have that detail. Within it they keep the order they were given in.
    std::span<const uint32_t> indices(Detail detail) const {
        return {triangles.data() + runs[size_t(detail)], triangles.data() + runs[size_t(detail) + 1]};
    }

    /// For the sole owner of a mesh that bends; a shared `MeshPtr` never changes. `move` gets the vertices as a span.
    /// Tell its renderer with `OnMoved`.
    template <class Move>
    void Reshape(Move move) {
        move(std::span(points));
        ++reshapes;
        changes = NewVersion();
        box = {points.at(0).position, points.at(0).position};
        for (const Vertex& vertex : points) box.Include(vertex.position);
    }

    /// For the sole owner: draws only these triangles, without asking for memory if it has held as many before.
    void SetIndices(std::span<const uint32_t> indices);

private:
    static uint32_t NewVersion();

    std::vector<Vertex> points;
    std::vector<uint32_t> triangles;
    Bounds box;
    std::array<uint32_t, detailCount + 1> runs{};
    uint32_t reshapes = 0, changes = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;
