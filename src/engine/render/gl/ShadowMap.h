#pragma once

#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlProgram.h"

class SceneView;

/// The depth of the world as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int size() const { return texels; }
    /// Draws the view's casters, unless they and the sun are as last time. May change the framebuffer and viewport.
    void Refresh(const SceneView& view, const GlGeometry& geometry, const Matrix4& toShadow);
    void Bind(int unit) const;

private:
    int texels;
    GlObject texture{GlObject::Kind::texture}, target{GlObject::Kind::framebuffer};
    GlProgram program{"shadow.vert", "shadow.frag"};
    uint64_t drawnCasters = 0;
    Matrix4 drawnSun{0};
};
