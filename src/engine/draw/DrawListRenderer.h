#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <memory>

class DrawList;

/// Draws lists with GL, and owns the icon and glyph atlases, which fill as pictures are first needed.
class DrawListRenderer : public System, public Service<DrawListRenderer> {
public:
    DrawListRenderer();
    ~DrawListRenderer() override;

    /// Blends the list over the whole bound framebuffer. Leaves blending, culling and the depth test off.
    void Render(const DrawList& list, Vector2Int screenSize);
    /// The same for a list that lies in the world: `toClip` maps its (x, y, 0). Keeps the viewport, never writes depth.
    void Render(const DrawList& list, const Matrix4& toClip, bool depthTest);

    /// Since the frame began.
    int drawCalls() const { return calls; }
    void BeginFrame() override { calls = 0; }

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu;
    int calls = 0;
};
