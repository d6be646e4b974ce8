/*
 * Places pictures in shared textures and returns where each one landed. `Add` pads a picture into
 * a cell, asks `ShelfFor` for a shelf with room, advances that shelf's cursor and uploads the cell
 * at each mip level.
 */
#include "engine/draw/Atlas.h"

#include <GLES3/gl3.h>

namespace {

constexpr int textureSize = 2048;  ///< The largest that every GL ES 3 device has.

// Averages each block of 2 by 2 texels, the added 2 rounding to nearest. Both sides must be even.
std::vector<uint8_t> Halved(const std::vector<uint8_t>& pixels, Vector2Int size, int channels) {
    std::vector<uint8_t> half(pixels.size() / 4);
    uint8_t* to = half.data();
    const int row = size.x * channels;
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            const uint8_t* from = &pixels[size_t(y * row + x * channels)];
            for (int c = 0; c < channels; ++c, ++from)
                *to++ = uint8_t((from[0] + from[channels] + from[row] + from[row + channels] + 2) / 4);
        }
    }
    return half;
}

}  // namespace

Atlas::Region Atlas::Add(Vector2Int size, std::span<const uint8_t> pixels) {
    // A clear border that is still one texel wide on the smallest level.
    const int border = 1 << (mipLevels - 1), channels = format == GlTexture::Format::red ? 1 : 4;
    // Room for two borders, rounded up to a multiple of the border: with three levels the border
    // is 4, and 10 texels become 20. Cells and cursors thus halve exactly at every level.
    const Vector2Int cell = (size + 3 * border - 1) / border * border;
    if (pixels.empty() || cell.x > textureSize || cell.y > textureSize) return {};

    std::vector<uint8_t> padded(size_t(cell.x * cell.y * channels));
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&pixels[size_t(y * size.x * channels)], size.x * channels,
                    &padded[size_t(((y + border) * cell.x + border) * channels)]);

    Shelf& shelf = ShelfFor(cell);
    const Vector2Int corner = shelf.cursor;
    shelf.cursor.x += cell.x;
    for (int level = 0; level < mipLevels; ++level) {
        if (level > 0) padded = Halved(padded, cell >> (level - 1), channels);
        shelf.texture->Update(corner >> level, cell >> level, padded.data(), level);
    }
    return {shelf.texture,
            {Vector2(corner + border) / float(textureSize), Vector2(corner + border + size) / float(textureSize)}};
}

Atlas::Shelf& Atlas::ShelfFor(Vector2Int cell) {
    // A shelf takes cells of at least three quarters of its height, so one of 64 accepts 48 to 64.
    for (Shelf& shelf : shelves)
        if (cell.y <= shelf.height && cell.y * 4 >= shelf.height * 3 && shelf.cursor.x + cell.x <= textureSize)
            return shelf;

    // With no shelf yet, this counts as a full texture and forces the first one to be made.
    int top = shelves.empty() ? textureSize : shelves.back().cursor.y + shelves.back().height;
    if (top + cell.y > textureSize) {
        // A deque, because shelves and returned regions keep pointers to textures, which growth
        // must not move.
        textures.emplace_back(Vector2Int(textureSize), format, nullptr, mipLevels > 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels - 1);
        top = 0;
    }
    return shelves.emplace_back(Shelf{&textures.back(), {0, top}, cell.y});
}
