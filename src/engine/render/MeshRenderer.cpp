#include "engine/render/MeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Node.h"

namespace {

/// After one to two times as many frames without a change, a mesh's shadow is kept with the still ones.
constexpr int64_t framesToSettle = 45;

std::optional<SceneView::Queue> QueueOf(const Mesh& mesh, const Material& material) {
    if (material.shading == Shading::glass || material.tint.a < 1) return SceneView::translucent;
    if (material.shading == Shading::water) return SceneView::water;
    if (material.shading == Shading::glossy) {
        const bool bare = !material.pattern && mesh.indices(Detail::none).size() == mesh.indices().size();
        return bare ? SceneView::glossy : SceneView::glossyPatterned;
    }
    return material.pattern ? std::optional(SceneView::decaled) : std::nullopt;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : shape(std::move(mesh)) {
    SetMaterial(std::move(material));
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    if (batch) batch->Changed();
    shape = std::move(mesh);
    bakedShape = nullptr;  // Another mesh may have taken the old one's place in memory.
    stale = true;
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    static const MaterialPtr plain = MakeMaterial();
    if (batch) batch->Changed();
    paint = material ? std::move(material) : plain;
}

Bounds MeshRenderer::bounds() const {
    return (shape ? shape->bounds() : Bounds{}).Transformed(node().matrix());
}

void MeshRenderer::OnEnabled() {
    if (batch) batch->Changed();
    if (!batched) SetListed(true);
}

void MeshRenderer::OnDisabled() {
    if (batch) batch->Changed();
    SetListed(false);
}

void MeshRenderer::OnMoved() {
    stale = true;
    if (batch) batch->Changed();
}

void MeshRenderer::OnDestroyed() {
    if (batch) batch->Changed();
    Renderer::Instance->pool.Release(slot);
}

void MeshRenderer::Submit(SceneView& view) {
    if (!shape) return;
    if (stale) {
        bakedBounds = bounds();
        stale = baked = false;
    }
    const bool seen = view.Sees(bakedBounds);
    const bool casts = castShadows && paint->shading != Shading::water && view.SunSees(bakedBounds);
    if (!seen && !casts) return;

    if (!baked || !view.pool->Holds(slot) || bakedPaint != *paint) Bake(*view.pool, *view.placements);
    const SceneView::Item item{shape.get(), slot, mirrored};
    if (seen) view.Add(QueueOf(*shape, *paint), item, bakedBounds);
    if (!casts) return;
    // All settle on the same beat, so that a collapse does not redraw the still shadows in every frame.
    const bool settled = Time::frameCount() / framesToSettle > bakedFrame / framesToSettle + 1;
    (settled ? view.stillCasters : view.movingCasters).Add(item);
}

void MeshRenderer::Bake(VertexPool& pool, PlacementQueue& placements) {
    const Matrix4& matrix = node().matrix();
    // A moving mesh keeps its paint, and only its places and normals need writing again.
    const bool repaint =
        !pool.Holds(slot) || bakedShape != shape.get() || bakedVersion != shape->shapeVersion() || bakedPaint != *paint;
    bakedPaint = *paint;
    pool.Write(slot, shape->vertices().size());
    placements.Add(*shape, matrix, repaint ? std::optional(bakedPaint) : std::nullopt, pool.storage(), slot);
    mirrored = glm::determinant(glm::mat3{matrix}) < 0;
    bakedShape = shape.get();
    bakedVersion = shape->shapeVersion();
    bakedFrame = Time::frameCount();
    baked = true;
}
