#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

/// A smoothly filtered 2D texture, clamped at its edges.
class GlTexture {
public:
    enum class Format { red, rgba };

    /// `pixels` are tightly packed rows of bytes, or null to leave it unset. With `mipmaps`, call `RefreshMipmaps`
    /// after the last `Update`.
    GlTexture(Vector2Int size, Format format, const void* pixels = nullptr, bool mipmaps = false);

    void Update(Vector2Int corner, Vector2Int size, const void* pixels, int level = 0);
    void RefreshMipmaps();
    void Bind(int unit) const;
    unsigned id() const { return texture.id(); }

private:
    GlObject texture{GlObject::Kind::texture};
    Format format;
};
