/*
 * Collects a picture in a colour texture with a depth buffer beside it, and draws that texture to
 * the screen through a program of its own.
 */
#include "engine/render/gl/TextureTarget.h"

#include "engine/render/gl/GlGeometry.h"

#include <GLES3/gl3.h>

TextureTarget::TextureTarget(Vector2Int size, std::string_view defines)
    : pixels(size), color(size, GlTexture::Format::rgba), program("cover.vert", "present.frag", defines) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth.id());
}

// Leaves the viewport, depth test and blending to the caller; in ScenePainter::Paint they are set
// by the time it is called.
void TextureTarget::Present() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    program.Use();
    program.Set("texel", 1.0f / Vector2(pixels));
    // The sampler is given no unit and so reads its default, 0.
    color.Bind(0);
    glBindVertexArray(noVertices.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++GlGeometry::drawCalls;
}
