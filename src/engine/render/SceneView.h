#pragma once

#include "engine/draw/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/VertexPool.h"

#include <array>

class Camera;
class WorldText;

/// What one camera sees, as lists of triangles that take one draw call each. It makes no GL call, and once it has
/// grown it is refilled without allocating.
class SceneView {
public:
    /// The lists over the vertex pool. Each has its own shader, because software GL pays for every branch.
    enum Queue { glossy, plain, patterned, water, translucent, casters, queueCount };
    using Range = VertexPool::Range;

    /// A mesh whose vertices are in the pool.
    struct Item {
        const Mesh* mesh;
        VertexPool::Slot slot;
        bool mirrored;
        float order = 0;
    };

    /// `toShadow` is the sun's projection, or null where no shadows fall.
    void Begin(const Camera& camera, VertexPool& pool, const Matrix4* toShadow);
    /// Sorts what was added and writes the lists.
    void Finish();

    bool Sees(const Bounds& box) const { return frustum.Touches(box); }
    bool SunSees(const Bounds& box) const { return shadows && sunFrustum.Touches(box); }
    void Add(Queue queue, Item item, const Bounds& box);
    /// Room for the vertices of an opaque mesh that lasts for this picture only.
    std::span<WorldVertex> AddPassing(const Mesh& mesh);
    /// A blended quad, in order round its rim.
    void AddSprite(const std::array<WorldVertex, 4>& corners);
    void AddText(WorldText& text) { texts.push_back(&text); }

    const Camera* camera = nullptr;
    VertexPool* pool = nullptr;
    Matrix4 toClip;
    Vector3 eye, right, up, forward;
    bool shadows = false;

    std::vector<uint32_t> indices;  ///< Into the pool.
    std::array<Range, queueCount> ranges;
    uint64_t castersKey = 0;  ///< Stays the same for as long as the shadows do.

    std::vector<WorldVertex> passingVertices;
    std::vector<uint32_t> passingIndices;
    Range passingSolids, sprites;
    DrawList lettering;

private:
    struct Quad {
        float depth;
        uint32_t first;
    };

    Frustum frustum, sunFrustum;
    std::array<std::vector<Item>, queueCount> items;
    std::vector<Quad> quads;
    std::vector<WorldText*> texts;
};
