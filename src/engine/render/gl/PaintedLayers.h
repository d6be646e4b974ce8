#pragma once

#include "engine/render/gl/GlObject.h"

#include <string_view>

/// An array of small pictures with premultiplied alpha, which a shader paints once.
class PaintedLayers {
public:
    enum class Edges { repeat, clamp };

    /// `fragmentFile` is run for each `layer`, after the helpers of paint.glsl.
    PaintedLayers(std::string_view fragmentFile, int layers, Edges edges);

    /// `blendLevels` hides the steps between mipmaps, at twice the cost.
    void Bind(int unit, bool blendLevels) const;

private:
    GlObject texture{GlObject::Kind::texture};
};
