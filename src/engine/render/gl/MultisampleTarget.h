#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

/// A framebuffer with four samples to the pixel that stands in for the screen.
class MultisampleTarget {
public:
    explicit MultisampleTarget(Vector2Int size);

    Vector2Int size() const { return pixels; }
    unsigned framebuffer() const { return target.id(); }
    /// Averages the samples onto the screen, and binds that.
    void Resolve() const;

private:
    Vector2Int pixels;
    GlObject color{GlObject::Kind::renderbuffer}, depth{GlObject::Kind::renderbuffer};
    GlObject target{GlObject::Kind::framebuffer};
};
