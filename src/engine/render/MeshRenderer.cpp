#include "engine/render/MeshRenderer.h"

#include "engine/render/Placement.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace {

SceneView::Queue QueueOf(const Mesh& mesh, const Material& material) {
    if (material.shading == Shading::glass || material.tint.a < 1) return SceneView::translucent;
    if (material.shading == Shading::water) return SceneView::water;
    if (material.shading == Shading::glossy) return SceneView::glossy;
    return mesh.patterned() || material.pattern ? SceneView::patterned : SceneView::plain;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : shape(std::move(mesh)) {
    SetMaterial(std::move(material));
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    shape = std::move(mesh);
    stale = true;
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    static const MaterialPtr plain = MakeMaterial();
    paint = material ? std::move(material) : plain;
}

Bounds MeshRenderer::bounds() const {
    return (shape ? shape->bounds() : Bounds{}).Transformed(node().matrix());
}

void MeshRenderer::OnDestroyed() {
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

    if (!baked || !view.pool->Holds(slot) || bakedPaint != *paint) Bake(*view.pool);
    const SceneView::Item item{shape.get(), slot, mirrored};
    if (seen) view.Add(QueueOf(*shape, *paint), item, bakedBounds);
    if (casts) view.Add(SceneView::casters, item, bakedBounds);
}

void MeshRenderer::Bake(VertexPool& pool) {
    const Matrix4& matrix = node().matrix();
    PlaceMesh(*shape, matrix, *paint, pool.Write(slot, shape->vertices().size()));
    mirrored = glm::determinant(glm::mat3{matrix}) < 0;
    bakedPaint = *paint;
    baked = true;
}
