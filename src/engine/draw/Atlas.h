#pragma once

#include "engine/render/gl/GlTexture.h"

#include <deque>
#include <span>
#include <vector>

/// Packs pictures onto shelves in large textures, adding a texture whenever the last is full.
class Atlas {
public:
    struct Region {
        const GlTexture* texture = nullptr;  ///< Null for a picture that is empty or too large.
        Rect uv;
    };

    /// With more than one of `mipLevels`, pictures stay apart when shrunk by up to 2^(mipLevels - 1).
    Atlas(GlTexture::Format format, int mipLevels) : format(format), mipLevels(mipLevels) {}

    Region Add(Vector2Int size, std::span<const uint8_t> pixels);

private:
    struct Shelf {
        GlTexture* texture;
        Vector2Int cursor;
        int height;
    };

    Shelf& ShelfFor(Vector2Int cell);

    GlTexture::Format format;
    int mipLevels;
    std::deque<GlTexture> textures;
    std::vector<Shelf> shelves;
};
