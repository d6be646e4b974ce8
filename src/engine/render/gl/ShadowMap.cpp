#include "engine/render/gl/ShadowMap.h"

#include "engine/render/SceneView.h"

#include <GLES3/gl3.h>

ShadowMap::ShadowMap(int size) : texels(size) {
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.id(), 0);
}

void ShadowMap::Refresh(const SceneView& view, const GlGeometry& geometry, const Matrix4& toShadow) {
    if (view.castersKey == drawnCasters && toShadow == drawnSun) return;
    drawnCasters = view.castersKey;
    drawnSun = toShadow;

    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    glViewport(0, 0, texels, texels);
    glClear(GL_DEPTH_BUFFER_BIT);
    program.Use();
    program.Set("toShadow", toShadow);
    geometry.Draw(view.ranges[SceneView::casters].first, view.ranges[SceneView::casters].count);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.id());
}
