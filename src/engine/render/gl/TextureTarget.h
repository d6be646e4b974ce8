#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

/// A framebuffer that stands in for the screen, and reaches it through a shader.
class TextureTarget {
public:
    /// `defines` picks the variant of present.frag.
    TextureTarget(Vector2Int size, std::string_view defines);

    Vector2Int size() const { return pixels; }
    unsigned framebuffer() const { return target.id(); }
    /// Stretches the picture over the viewport of the screen, and leaves that bound.
    void Present() const;

private:
    Vector2Int pixels;
    GlTexture color;
    GlObject depth{GlObject::Kind::renderbuffer}, target{GlObject::Kind::framebuffer};
    GlObject noVertices{GlObject::Kind::vertexArray};
    GlProgram program;
};
