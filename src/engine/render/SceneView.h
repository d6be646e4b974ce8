#pragma once

#include "engine/draw/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/PlacementQueue.h"
#include "engine/render/TextSpread.h"
#include "engine/render/VertexPool.h"

#include <array>
#include <optional>

class Camera;
class WorldText;

/// What one camera sees, as lists of triangles that take one draw call each. It makes no GL call, and once it has
/// grown it is refilled without allocating.
class SceneView {
public:
    /// The lists over the vertex pool, in drawing order. Each has its own shader, because software GL pays for every
    /// branch. Those from `decaled` to `patterned` are in the order of `Detail`.
    enum Queue { glossyPatterned, glossy, decaled, walled, edged, plain, patterned, water, translucent, queueCount };
    using Range = VertexPool::Range;

    /// A mesh whose vertices are in the pool.
    struct Item {
        const Mesh* mesh;
        VertexPool::Slot slot;
        bool mirrored;
        float order = 0;
    };

    /// Meshes that cast shadows.
    struct Casters {
        void Add(const Item& item);
        void WriteIndices(std::vector<uint32_t>& list) const;

        std::vector<Item> items;
        uint64_t key = 0;  ///< Stays the same for as long as their shadows do.
    };

    /// `toShadow` is the sun's projection, or null where no shadows fall.
    void Begin(const Camera& camera, VertexPool& pool, PlacementQueue& placements, const Matrix4* toShadow);
    /// Sorts what was added and lays out the lists; `WriteIndices` fills in the index lists.
    void Finish();
    /// The batches of the index lists that differ from the last picture's, after `Finish`. Each may be written by
    /// another thread.
    size_t indexBatches() const;
    void WriteIndices(size_t batch);

    bool Sees(const Bounds& box) const { return frustum.Touches(box); }
    bool SunSees(const Bounds& box) const { return shadows && sunFrustum.Touches(box); }
    /// With no `queue`, each triangle goes to that of its `Detail`.
    void Add(std::optional<Queue> queue, Item item, const Bounds& box);
    /// An opaque mesh that lasts for this picture only; with `shades`, shaded by how squarely it faces `toEye` (in
    /// its own space).
    void AddPassing(const Mesh& mesh, const Matrix4& matrix, const Material& paint, Vector3 toEye,
                    const PlacementQueue::Shades* shades);
    /// A blended quad, in order round its rim.
    void AddSprite(const std::array<WorldVertex, 4>& corners);
    void AddText(WorldText& text) { texts.push_back(&text); }

    const Camera* camera = nullptr;
    VertexPool* pool = nullptr;
    PlacementQueue* placements = nullptr;  ///< Fills `pool` once every view has been built.
    Matrix4 toClip;
    Vector3 eye, right, up, forward;
    bool shadows = false;

    /// Into the pool.
    std::span<const uint32_t> indices() const { return pooled.listed(); }
    std::array<Range, queueCount> ranges;
    Casters stillCasters, movingCasters;

    std::span<const WorldVertex> passingVertices() const { return std::span(passingRoom).first(passingCount); }
    std::span<const uint32_t> passingIndices() const { return passing.listed(); }
    Range passingSolids, sprites;
    DrawList lettering;

private:
    struct Quad {
        float depth;
        uint32_t first;
    };

    /// Where one mesh's indices go, shifted by where its vertices lie in the pool.
    struct Run {
        std::span<const uint32_t> own;
        uint32_t version;  ///< Of the mesh, which tells whether `own` still holds what it held.
        uint32_t base;
        bool mirrored;
        size_t at;

        bool operator==(const Run& other) const {
            return own.data() == other.own.data() && own.size() == other.own.size() && version == other.version &&
                   base == other.base && mirrored == other.mirrored && at == other.at;
        }
    };

    /// Indices made of runs, which are written again only where they differ from the last picture's.
    struct IndexList {
        std::span<const uint32_t> listed() const { return std::span(room).first(count); }
        void Reserve(size_t indices, size_t runCount);
        void Begin();
        void Add(std::span<const uint32_t> own, uint32_t version, uint32_t base, bool mirrored);
        /// Room for indices that the caller writes at once.
        std::span<uint32_t> Take(size_t indices);
        /// Once all are added: makes room for them and finds those to write.
        void Lay();
        size_t batches() const;
        void Write(size_t batch);

        std::vector<uint32_t> room;  ///< Never shrinks, so that it is not zeroed again for each picture.
        size_t count = 0;
        std::vector<Run> runs, lastRuns;  ///< Of this picture and of the last, whose indices are in `room` until then.
        std::vector<uint32_t> changed;    ///< Of `runs`, those not in `lastRuns` at the same place.
    };

    void AddRun(std::span<const uint32_t> own, const Item& item);
    std::span<WorldVertex> TakePassing(size_t count);
    /// Moves the texts that keep clear apart, and leaves out those that find no room.
    void SpreadTexts();

    Frustum frustum, sunFrustum;
    IndexList pooled, passing;
    std::vector<WorldVertex> passingRoom;  ///< Never shrinks, so that it is not zeroed again for each picture.
    size_t passingCount = 0;
    std::vector<Item> itemsByDetail;
    std::array<std::vector<Item>, queueCount> items;
    std::vector<Quad> quads;
    std::vector<WorldText*> texts, spreading;
    std::vector<TextSpread::Item> spread;
    std::vector<Rect> taken;
};
