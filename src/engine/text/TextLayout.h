#pragma once

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DrawList;
struct Glyph;

/// Rich text set in a box. Its coordinates run from (0, 0) at the box's bottom left, y up. Along an unbounded axis
/// the box is as large as the text.
class TextLayout {
public:
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    /// Lays the text out, unless it, the style, the box and the language are as last time. Returns whether it did.
    bool Set(std::string_view text, const TextStyle& style, Vector2 box = {unbounded, unbounded});
    /// Shadows first, then outlines, then faces and icons, with the box's bottom left at `origin`.
    void Draw(DrawList& list, Vector2 origin, const TextPaint& paint) const;

    /// Of the lines, not of the box.
    Vector2 size() const { return extent.size(); }
    /// Where the lines lie in the box.
    const Rect& bounds() const { return extent; }
    /// The em size after shrinking.
    float fontSize() const { return fittedSize; }
    int lineCount() const { return int(lines.size()); }
    /// The text does not fit its box even at the minimum size. It is drawn all the same.
    bool overflows() const { return overflow; }
    /// Characters that no font has.
    const std::u32string& missingGlyphs() const { return missing; }

    /// The id of the `<link=id>` under `point`.
    std::optional<std::string> LinkAt(Vector2 point) const;
    /// The middle of the link's first character.
    std::optional<Vector2> LinkPosition(std::string_view id) const;
    /// The caret before the shown character `index` (tags do not count): no width, and the height of its line.
    Rect CaretAt(int index) const;
    /// The caret position nearest to `point`.
    int IndexAt(Vector2 point) const;

private:
    /// A glyph, an icon or a gap.
    struct Piece {
        const Glyph* glyph;
        Sprite sprite;
        Vector2 pen, offset;
        float advance, size;
        std::optional<Color> color;
        int index;  ///< Of its first character.
        int link;   ///< Into `links`, or -1.
        bool struck, underlined;
    };
    struct Line {
        size_t firstPiece, endPiece;
        int firstIndex, endIndex;  ///< Caret positions at its two ends.
        Rect rect;
    };
    class Typesetter;

    std::string source;
    TextStyle sourceStyle;
    Vector2 sourceBox;
    int languageVersion = -1;

    std::vector<Piece> pieces;
    std::vector<Line> lines;
    std::vector<std::string> links;
    std::u32string missing;
    Rect extent;
    float fittedSize = 0;
    bool overflow = false;
};
