/*
 * Gathers what one camera sees and turns it into index lists over shared vertices. `Begin` empties
 * the lists but keeps their room, the adders note meshes, sprites and texts, and `Finish` sorts
 * them and settles where the indices of each mesh lie. `pooled` serves meshes in the vertex pool;
 * `passing` serves those of a single picture, with the sprites behind them. `WriteIndices` then
 * fills in the mesh indices, while those of the sprites are written in `Finish` itself.
 */
#include "engine/render/SceneView.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextSpread.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace {

constexpr size_t expectedPassing = 80'000;     ///< Vertices.
constexpr size_t expectedIndices = 1'000'000;  ///< Of the triangles in view when a whole town lies in pieces.
constexpr size_t expectedItems = 2048;         ///< In one queue: every piece of a town.
constexpr size_t runsAtATime = 64;

/// Shifts indices that a mesh's own were copied to by `base`, and turns them backwards when `mirrored`.
void ShiftIndices(std::span<uint32_t> added, uint32_t base, bool mirrored) {
    // Four at a time, since every picture lists every triangle in view.
    using Four = uint32_t __attribute__((vector_size(16)));
    const Four shift{base, base, base, base};
    size_t i = 0;
    // Copied in and out with `memcpy`, because a run may start at an address that is not a
    // multiple of 16. Of 10 indices, eight go through here and two through the loop below.
    for (; i + 4 <= added.size(); i += 4) {
        Four four;
        std::memcpy(&four, &added[i], sizeof four);
        four += shift;
        std::memcpy(&added[i], &four, sizeof four);
    }
    for (; i < added.size(); ++i) added[i] += base;
    // Mirroring flips the winding of a triangle, and reading the list backwards flips it back: 0 1
    // 2 3 4 5 becomes 5 4 3 2 1 0.
    if (mirrored) std::ranges::reverse(added);
}

void AppendIndices(std::vector<uint32_t>& list, std::span<const uint32_t> own, uint32_t base, bool mirrored) {
    const size_t first = list.size();
    list.insert(list.end(), own.begin(), own.end());
    ShiftIndices(std::span(list).subspan(first), base, mirrored);
}

void AppendIndices(std::vector<uint32_t>& list, std::span<const SceneView::Item> items) {
    for (const auto& item : items) AppendIndices(list, item.mesh->indices(), item.slot.first, item.mirrored);
}

}  // namespace

void SceneView::Casters::Add(const Item& item) {
    items.push_back(item);
    // A sum, so the order in which casters are added does not change the key; a new version of a
    // slot or mesh does. Overflow merely wraps.
    key += uint64_t(item.slot.version) * (item.slot.version + 0x9E3779B9ull) + item.mesh->version() * 0x85EBCA6Bull;
}

void SceneView::Casters::WriteIndices(std::vector<uint32_t>& list) const {
    list.clear();
    AppendIndices(list, items);
}

void SceneView::Begin(const Camera& viewer, VertexPool& vertexPool, PlacementQueue& queue, const Matrix4* toShadow) {
    camera = &viewer;
    pool = &vertexPool;
    placements = &queue;
    toClip = viewer.viewProjection();
    frustum = Frustum(toClip);
    const Node& node = viewer.node();
    eye = node.position();
    right = node.right();
    up = node.up();
    forward = node.forward();
    shadows = toShadow != nullptr;
    if (shadows) sunFrustum = Frustum(*toShadow);

    // Room for the smoke of a finishing blast, so that neither that nor a quiet frame has to find more.
    if (shadows && passingRoom.size() < expectedPassing) {
        // Since `passingRoom` never shrinks, this block is skipped once it has reached this size.
        passingRoom.resize(expectedPassing);
        passing.Reserve(2 * expectedPassing, expectedItems);
        pooled.Reserve(expectedIndices, 2 * expectedItems);  // Touched now, not page by page in the blast's picture.
        for (auto& queue : items) queue.reserve(expectedItems);
        for (Casters* casters : {&stillCasters, &movingCasters}) casters->items.reserve(expectedItems);
    }
    passingRoom.reserve(1024);
    passing.Reserve(2048, 64);
    quads.reserve(1024);
    texts.reserve(64);

    // So that a thing that comes into view in a quiet picture finds its room.
    for (auto& queue : items) {
        queue.clear();
        queue.reserve(256);
    }
    itemsByDetail.clear();
    itemsByDetail.reserve(1024);
    for (Casters* casters : {&stillCasters, &movingCasters}) {
        casters->items.clear();
        casters->key = 0;
    }
    // Makes the last picture's runs the ones to compare with, so it must happen just once for each
    // picture.
    pooled.Begin();
    passing.Begin();
    passingCount = 0;
    quads.clear();
    texts.clear();
    lettering.Clear();
}

void SceneView::Add(std::optional<Queue> queue, Item item, const Bounds& box) {
    // Opaque things go front to back, and the ground last, so that hidden pixels are never shaded.
    const float depth = glm::dot(box.center() - eye, forward);
    // Smaller goes first. Translucent things at depths 10 and 30 get -10 and -30, so the farther
    // is drawn first; an opaque box at depth 20 whose extents have length 5 gets 25.
    item.order = queue == translucent ? -depth : depth + glm::length(box.extents());
    (queue ? items[*queue] : itemsByDetail).push_back(item);
}

void SceneView::AddRun(std::span<const uint32_t> own, const Item& item) {
    pooled.Add(own, item.mesh->version(), item.slot.first, item.mirrored);
}

// The span holds only until the next call, which may move `passingRoom`. Whoever needs the place
// for longer keeps the offset instead.
std::span<WorldVertex> SceneView::TakePassing(size_t count) {
    passingCount += count;
    if (passingRoom.size() < passingCount) passingRoom.resize(passingCount);
    return std::span(passingRoom).subspan(passingCount - count, count);
}

void SceneView::AddPassing(const Mesh& mesh, const Matrix4& matrix, const Material& paint, Vector3 toEye,
                           const PlacementQueue::Shades* shades) {
    // Taken before `TakePassing` moves the count on. The queue gets the vector and this offset,
    // not a span, because later meshes and sprites may still make the vector grow.
    const auto first = uint32_t(passingCount);
    passing.Add(mesh.indices(), mesh.version(), first, false);
    TakePassing(mesh.vertices().size());
    placements->Add(mesh, matrix, paint, passingRoom, {first, uint32_t(mesh.vertices().size())}, toEye, shades);
}

void SceneView::AddSprite(const std::array<WorldVertex, 4>& corners) {
    // Corners 0 and 2 lie opposite, so this is twice the depth of the middle. The eye is left out,
    // as it would shift all quads alike and not change their order.
    quads.push_back({glm::dot(corners[0].position + corners[2].position, forward), uint32_t(passingCount)});
    std::ranges::copy(corners, TakePassing(corners.size()).begin());
}

void SceneView::Finish() {
    std::ranges::sort(itemsByDetail, {}, &Item::order);
    for (int queue = 0; queue < queueCount; ++queue) {
        std::ranges::sort(items[queue], {}, &Item::order);
        const auto first = uint32_t(pooled.count);
        for (const Item& item : items[queue]) AddRun(item.mesh->indices(), item);
        // A mesh without a queue of its own adds a run to each of these five queues, for the
        // triangles of that detail; `IndexList::Add` drops the empty ones.
        if (queue >= decaled && queue <= patterned) {
            for (const Item& item : itemsByDetail) AddRun(item.mesh->indices(Detail(queue - decaled)), item);
        }
        ranges[queue] = {first, uint32_t(pooled.count) - first};
    }
    // A few hundred thousand indices after a blast, most of them where they were in the last picture once the pieces
    // come to rest; and those of the crumbs and puffs of dust, written on the helpers too.
    pooled.Lay();

    // Must be noted before `Take` adds the sprites, which follow the solids in the same list.
    passingSolids = {0, uint32_t(passing.count)};
    std::ranges::sort(quads, std::greater{}, &Quad::depth);
    const std::span<uint32_t> corners = passing.Take(6 * quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        // Two triangles that share the diagonal from 0 to 2: a quad whose first vertex is 8 gets 8
        // 9 10 8 10 11.
        std::ranges::copy(std::array{0u, 1u, 2u, 0u, 2u, 3u}, corners.begin() + long(6 * i));
        for (size_t corner = 6 * i; corner < 6 * i + 6; ++corner) corners[corner] += quads[i].first;
    }
    passing.Lay();
    sprites = {passingSolids.count, uint32_t(passing.count) - passingSolids.count};

    std::erase_if(texts, [this](WorldText* text) { return !text->Place(*camera); });
    SpreadTexts();
    // Equal sorting orders fall back on the address, so that such texts do not swap places between
    // pictures.
    std::ranges::sort(texts, {}, [](const WorldText* text) { return std::pair(text->sortingOrder, text); });
    for (WorldText* text : texts) text->Print(lettering);
}

size_t SceneView::indexBatches() const {
    return pooled.batches() + passing.batches();
}

void SceneView::WriteIndices(size_t batch) {
    // Batches are numbered through both lists: with three in `pooled`, batch 4 is batch 1 of
    // `passing`.
    if (batch < pooled.batches()) return pooled.Write(batch);
    passing.Write(batch - pooled.batches());
}

void SceneView::IndexList::Reserve(size_t indices, size_t runCount) {
    if (room.size() < indices) room.resize(indices);
    for (auto* list : {&runs, &lastRuns}) list->reserve(runCount);
    changed.reserve(runCount);
}

void SceneView::IndexList::Begin() {
    // `room` is left as it is, because runs that stay the same are not written again.
    count = 0;
    std::swap(runs, lastRuns);
    runs.clear();
    changed.clear();
}

void SceneView::IndexList::Add(std::span<const uint32_t> own, uint32_t version, uint32_t base, bool mirrored) {
    if (own.empty()) return;
    // Only a view of the mesh's indices is kept, so they must stay in place until `Write` has
    // copied them.
    runs.push_back({own, version, base, mirrored, count});
    count += own.size();
}

std::span<uint32_t> SceneView::IndexList::Take(size_t indices) {
    count += indices;
    if (room.size() < count) room.resize(count);
    // No run covers this stretch, so `Write` will not fill it. Growing `room` later would leave
    // the span dangling.
    return std::span(room).subspan(count - indices, indices);
}

void SceneView::IndexList::Lay() {
    if (room.size() < count) room.resize(count);
    changed.clear();
    for (size_t i = 0; i < runs.size(); ++i) {
        // Compared place by place, `at` included: one more run at the front moves all those behind
        // it, and they are all written again.
        if (i >= lastRuns.size() || runs[i] != lastRuns[i]) changed.push_back(uint32_t(i));
    }
}

size_t SceneView::IndexList::batches() const {
    return (changed.size() + runsAtATime - 1) / runsAtATime;
}

// Needs `Lay` first, which sizes `room`. Runs do not overlap, so batches can be written at the
// same time. 130 changed runs make three batches, the last of two.
void SceneView::IndexList::Write(size_t batch) {
    const size_t end = std::min((batch + 1) * runsAtATime, changed.size());
    for (size_t i = batch * runsAtATime; i < end; ++i) {
        const Run& run = runs[changed[i]];
        const std::span<uint32_t> added = std::span(room).subspan(run.at, run.own.size());
        std::ranges::copy(run.own, added.begin());
        ShiftIndices(added, run.base, run.mirrored);
    }
}

void SceneView::SpreadTexts() {
    RenderSettings& settings = *RenderSettings::Instance;
    // The list is shared by the views of a frame: the first one to come here empties it, and later
    // ones add to it.
    if (settings.floatingFrame != Time::frameCount()) {
        settings.floatingFrame = Time::frameCount();
        settings.floatingTexts.clear();
    }
    // Those that had spots keep them; the new ones find room among them.
    spreading.clear();
    for (const bool hadSpot : {true, false}) {
        for (WorldText* text : texts) {
            if (text->keepsClear && text->spread == hadSpot) spreading.push_back(text);
        }
    }
    spread.clear();
    for (const WorldText* text : spreading) spread.push_back({text->placedRect, text->shift, text->spread});

    const Rect screen = camera->pixelRect();
    const float margin = screen.size().y * 0.01f;
    TextSpread::Arrange(spread, {screen.min + margin, screen.max - margin}, settings.textKeepOut, taken);
    for (size_t i = 0; i < spreading.size(); ++i) {
        // `spread` was filled in the order of `spreading`, so the same index means the same text
        // in both.
        spreading[i]->shift = spread[i].shift;
        spreading[i]->spread = spread[i].kept;
        if (spread[i].kept) settings.floatingTexts.push_back(*spreading[i]);
    }
    std::erase_if(texts, [](const WorldText* text) { return text->keepsClear && !text->spread; });
}
