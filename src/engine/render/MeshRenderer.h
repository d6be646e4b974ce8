#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/VertexPool.h"

class PlacementQueue;
class StaticBatch;

/// Draws a mesh at its node. All meshes are batched: one that stands still is transformed once, and hiding it only
/// leaves its triangles out.
class MeshRenderer : public Drawable {
public:
    /// A null `material` is plain lit.
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

    const MeshPtr& mesh() const { return shape; }
    void SetMesh(MeshPtr mesh);
    /// Never null.
    const MaterialPtr& material() const { return paint; }
    void SetMaterial(MaterialPtr material);
    /// In world space; also right while it is hidden.
    Bounds bounds() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnDestroyed() override;

    bool castShadows = true;

private:
    friend class StaticBatch;

    void Submit(SceneView& view) override;
    void Bake(VertexPool& pool, PlacementQueue& placements);

    MeshPtr shape;
    MaterialPtr paint;
    VertexPool::Slot slot;
    Material bakedPaint;  ///< What the vertices in `slot` were made with.
    const Mesh* bakedShape = nullptr;
    uint32_t bakedVersion = 0;
    Bounds bakedBounds;
    int64_t bakedFrame = 0;
    bool stale = true;  ///< `bakedBounds` is out of date.
    bool baked = false, mirrored = false;
    Ref<StaticBatch> batch;  ///< That holds it.
    bool batched = false;    ///< Drawn by `batch`, not on its own.
};
