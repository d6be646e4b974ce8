#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/render/SceneView.h"

class Drawable;
class ScenePainter;

/// Draws what the cameras see. It leaves framebuffer 0 bound with the whole viewport, and blending, culling and the
/// depth test off.
class Renderer : public System, public Service<Renderer> {
public:
    Renderer();
    ~Renderer() override;

    /// The part of `Draw` that needs no GL: one view for each running camera, in drawing order.
    std::span<const SceneView> BuildDrawLists();
    /// Of the last picture's cameras. World text is counted with the interface.
    int drawCalls() const { return calls; }
    /// A new seed each time, the same ones in every run.
    uint64_t NextEffectSeed() { return ++effectSeed; }

    void EndFrame() override;
    void Draw() override;

private:
    friend class Camera;
    friend class Drawable;
    friend class MeshRenderer;

    void List(Drawable& drawable);
    void Unlist(Drawable& drawable);

    RenderSettings settings;
    std::vector<Camera*> cameras;
    std::vector<Drawable*> still, animated;
    VertexPool pool;
    PlacementQueue placements;
    std::vector<SceneView> views;
    std::unique_ptr<ScenePainter> painter;
    int calls = 0;
    uint64_t effectSeed = 0;
};
