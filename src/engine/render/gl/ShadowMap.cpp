/*
 * Keeps two depth maps, so that moving casters can be redrawn without the still ones. Refresh
 * compares the sun's matrix and the casters' keys with those drawn last, redraws the still map if
 * they differ, copies it and adds the moving casters. Bind offers the combined map. The caller
 * must have the depth test and depth writes switched on.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/SceneView.h"

#include <GLES3/gl3.h>

ShadowMap::Layer::Layer(int size) {
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of a comparison instead of a depth. ES 3 needs this mode before
    // it filters a depth texture linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.id(), 0);
}

ShadowMap::ShadowMap(int size) : texels(size), still(size), all(size) {}

void ShadowMap::Refresh(const SceneView& view, GlGeometry& geometry, const Matrix4& toShadow) {
    // drawnSun starts as a zero matrix, so the first call draws both maps.
    const bool stillChanged = toShadow != drawnSun || view.stillCasters.key != still.drawnKey;
    if (!stillChanged && view.movingCasters.key == all.drawnKey) return;
    drawnSun = toShadow;

    glViewport(0, 0, texels, texels);
    program.Use();
    program.Set("toShadow", toShadow);
    const auto draw = [&](const SceneView::Casters& casters, Layer& layer) {
        layer.drawnKey = casters.key;
        casters.WriteIndices(indices);
        geometry.SetIndices(indices);
        geometry.Draw(0, indices.size());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, still.target.id());
    if (stillChanged) {
        glClear(GL_DEPTH_BUFFER_BIT);
        draw(view.stillCasters, still);
    }
    // Only the drawing side changes, so the still map stays bound for reading. The copy overwrites
    // every texel, which is why this map needs no clear.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all.target.id());
    glBlitFramebuffer(0, 0, texels, texels, 0, 0, texels, texels, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    draw(view.movingCasters, all);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, all.texture.id());
}
