#pragma once

#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

/// Does the work of `TextLayout::Set`: shapes the text once, then tries sizes and line breaks until it fits.
class TextLayout::Typesetter {
public:
    /// Ems from the baseline to the middle of a capital, which is what sits in the middle of a line.
    static constexpr float capMiddle = 0.357f;
    static constexpr float iconHeight = 1.2f;  ///< Ems.

    Typesetter(TextLayout& layout, std::string_view language);
    void Run();

private:
    void Shape();
    void AddPiece(size_t index, const Glyph* glyph, float advance, Vector2 offset = {});
    /// Chooses how much to shrink, and leaves the lines broken for that.
    float Fit();
    /// Fills the layout's lines at full size, each at most `width` wide if it can be, and returns their total size.
    Vector2 Break(float width, bool insideWords);
    /// Narrows centred lines as far as their number allows, so that no word is left alone on the last.
    void Balance();
    void AddLine(size_t first, size_t end);
    /// The largest factor by which lines of this total size fit the box.
    float RoomFor(Vector2 size) const;
    void Place(float scale);
    char32_t CharacterOf(size_t piece) const { return text.characters[size_t(layout.pieces[piece].index)]; }

    TextLayout& layout;
    const TextStyle& style;
    const Vector2 box;
    const std::string_view language;
    RichText text;
    std::vector<BreakChance> breaks;  ///< Found only when the text has to wrap.
    Vector2 total;
    bool splitsWord = false;  ///< One is wider than the box even at the smallest size, which counts as an overflow.
};
