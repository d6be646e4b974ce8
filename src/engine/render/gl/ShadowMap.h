#pragma once

#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlProgram.h"

#include <vector>

class SceneView;

/// The depth of the world as the sun sees it. What stands still is kept in a map of its own, so that a passing car
/// does not have the whole town drawn again.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int size() const { return texels; }
    /// Draws whichever of the view's casters have changed. May change the framebuffer, the viewport and the indices of
    /// `geometry`.
    void Refresh(const SceneView& view, GlGeometry& geometry, const Matrix4& toShadow);
    void Bind(int unit) const;

private:
    struct Layer {
        explicit Layer(int size);

        GlObject texture{GlObject::Kind::texture}, target{GlObject::Kind::framebuffer};
        uint64_t drawnKey = 0;
    };

    int texels;
    Layer still, all;
    GlProgram program{"shadow.vert", "shadow.frag"};
    Matrix4 drawnSun{0};
    std::vector<uint32_t> indices;
};
