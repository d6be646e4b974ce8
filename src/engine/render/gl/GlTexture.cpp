/*
 * Allocates a 2D texture whose size stays fixed, and uploads bytes to all or part of it. Creating,
 * updating and mipmapping leave unit 0 active with this texture bound. Bind the textures of a draw
 * after that.
 */
#include "engine/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

GlTexture::GlTexture(Vector2Int size, Format format, const void* pixels, bool mipmaps) : format(format) {
    Bind(0);
    // Halves the longer side down to one texel: 256 by 64 gives 1 + 8 = 9 levels.
    const int levels = mipmaps ? 1 + int(std::log2(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::red ? GL_R8 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!pixels) return;
    Update({0, 0}, size, pixels);
    if (mipmaps) RefreshMipmaps();
}

void GlTexture::Update(Vector2Int corner, Vector2Int size, const void* pixels, int level) {
    Bind(0);
    // Rows are packed to the byte; GL's default alignment of 4 would misread a red picture 3 wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, format == Format::red ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::RefreshMipmaps() {
    Bind(0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.id());
}
