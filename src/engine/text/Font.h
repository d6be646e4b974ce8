#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string_view>
#include <vector>

class Font;

/// One shape of a font. Its picture is a distance field: one half on the edge, 0 at `spread` outside, 1 as far inside.
struct Glyph {
    static constexpr int emPixels = 56;
    static constexpr int spreadPixels = 10;
    static constexpr float spread = float(spreadPixels) / emPixels;  ///< Ems.

    const Font* font;
    uint32_t id;
    Vector2Int pixels;  ///< The picture's size; zero for a blank glyph.
    Rect area;          ///< What the picture covers, in ems from the pen.
};

/// A typeface, mapped from its file when first asked for and kept for the life of the process. Main thread only.
class Font {
public:
    /// In ems.
    struct Shaped {
        const Glyph* glyph;
        int index;  ///< Of the first character that it stands for.
        float advance;
        Vector2 offset;
    };

    static Font& Main();
    /// For what `Main` lacks. Han characters take the forms of `language`.
    static Font& Fallback(std::string_view language);

    /// Throws `std::runtime_error` when the file is not installed.
    Font(const char* path, int faceIndex);
    ~Font();

    bool Has(char32_t character) const;
    std::vector<Shaped> Shape(std::u32string_view text, std::string_view language);
    /// One byte for each pixel, top row first.
    std::vector<uint8_t> Rasterize(const Glyph& glyph) const;

private:
    const Glyph& GlyphOf(uint32_t id);

    struct Data;
    std::unique_ptr<Data> data;
};
