/*
 * Gives a picture smooth edges by drawing it into renderbuffers with four samples, which are then
 * averaged onto the screen. Depth stays behind. The copy can neither scale nor convert, so a
 * resized screen needs a new target.
 */
#include "engine/render/gl/MultisampleTarget.h"

#include <GLES3/gl3.h>

MultisampleTarget::MultisampleTarget(Vector2Int size) : pixels(size) {
    // Resolving needs the very format of the screen.
    GLint alphaBits = 0;
    // The query reads the bound framebuffer, so the screen has to be bound first. With 8 alpha
    // bits the colour buffer becomes GL_RGBA8, with 0 GL_RGB8.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    auto attach = [size](const GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    attach(color, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MultisampleTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
