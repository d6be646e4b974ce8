#include "engine/render/SceneView.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"

namespace {

void AppendIndices(std::vector<uint32_t>& list, const Mesh& mesh, uint32_t base, bool mirrored) {
    const std::vector<uint32_t>& own = mesh.indices();
    list.resize(list.size() + own.size());
    const auto added = list.end() - std::ssize(own);
    std::ranges::transform(own, added, [base](uint32_t index) { return index + base; });
    if (mirrored) std::reverse(added, list.end());
}

}  // namespace

void SceneView::Begin(const Camera& viewer, VertexPool& vertexPool, const Matrix4* toShadow) {
    camera = &viewer;
    pool = &vertexPool;
    toClip = viewer.viewProjection();
    frustum = Frustum(toClip);
    const Node& node = viewer.node();
    eye = node.position();
    right = node.right();
    up = node.up();
    forward = node.forward();
    shadows = toShadow != nullptr;
    if (shadows) sunFrustum = Frustum(*toShadow);

    for (auto& queue : items) queue.clear();
    castersKey = 0;
    indices.clear();
    passingVertices.clear();
    passingIndices.clear();
    quads.clear();
    texts.clear();
    lettering.Clear();
}

void SceneView::Add(Queue queue, Item item, const Bounds& box) {
    // Opaque things go front to back, and the ground last, so that hidden pixels are never shaded.
    const float depth = glm::dot(box.center() - eye, forward);
    item.order = queue == translucent ? -depth : depth + glm::length(box.extents());
    items[queue].push_back(item);
    if (queue == casters) castersKey += uint64_t(item.slot.version) * (item.slot.version + 0x9E3779B9ull);
}

std::span<WorldVertex> SceneView::AddPassing(const Mesh& mesh) {
    const size_t first = passingVertices.size();
    AppendIndices(passingIndices, mesh, uint32_t(first), false);
    passingVertices.resize(first + mesh.vertices().size());
    return std::span(passingVertices).subspan(first);
}

void SceneView::AddSprite(const std::array<WorldVertex, 4>& corners) {
    quads.push_back({glm::dot(corners[0].position + corners[2].position, forward), uint32_t(passingVertices.size())});
    passingVertices.insert(passingVertices.end(), corners.begin(), corners.end());
}

void SceneView::Finish() {
    for (int queue = 0; queue < queueCount; ++queue) {
        if (queue != casters) std::ranges::sort(items[queue], {}, &Item::order);
        const auto first = uint32_t(indices.size());
        for (const Item& item : items[queue]) AppendIndices(indices, *item.mesh, item.slot.first, item.mirrored);
        ranges[queue] = {first, uint32_t(indices.size()) - first};
    }

    passingSolids = {0, uint32_t(passingIndices.size())};
    std::ranges::sort(quads, std::greater{}, &Quad::depth);
    for (const Quad& quad : quads) {
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) passingIndices.push_back(quad.first + corner);
    }
    sprites = {passingSolids.count, uint32_t(passingIndices.size()) - passingSolids.count};

    std::ranges::sort(texts, {}, [](const WorldText* text) { return std::pair(text->sortingOrder, text); });
    for (WorldText* text : texts) text->Print(lettering, *camera);
}
