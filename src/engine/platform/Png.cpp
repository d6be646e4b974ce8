/*
 * Converts between image files and `Bitmap` through the stb libraries, with four bytes to a pixel.
 */
#include "engine/platform/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    // The 4 makes stb expand grey or opaque pictures to RGBA, which the size computed below relies
    // on.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, 4), stbi_image_free);
    if (!pixels) return std::nullopt;
    bitmap.rgba.assign(pixels.get(), pixels.get() + size_t(bitmap.size.x) * bitmap.size.y * 4);
    return bitmap;
}

bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    return stbi_write_png(file.c_str(), bitmap.size.x, bitmap.size.y, 4, bitmap.rgba.data(), 0) != 0;
}
