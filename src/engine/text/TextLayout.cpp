/*
 * Keeps a laid-out text, draws it and finds links and carets in it. `Set` hands the work to
 * `Typesetter`, which fills the pieces, lines, links and extent that the other methods read.
 * Pieces lie in text order, with pens and advances already scaled and measured from the box's
 * corner, and each line names a range of them. `Draw` adds the origin, while the lookups take and
 * return points without it. Colours are worked out at drawing time from the tags and the
 * `TextPaint`.
 */
#include "engine/text/TextLayout.h"

#include "engine/draw/DrawList.h"
#include "engine/locale/Localization.h"
#include "engine/text/Typesetter.h"

namespace {

// Ems.
constexpr float ruleThickness = 0.09f;
constexpr float strikeHeight = 0.32f;
constexpr float underlineHeight = -0.14f;

constexpr float brightestOnLight = 0.5f;  ///< Luma.

Color FaceColor(const std::optional<Color>& tagged, const TextPaint& paint) {
    if (!tagged || (paint.onLight && tagged->WithAlpha(1) == Color{})) return paint.color;
    Color color = *tagged;
    if (paint.onLight) {
        // Cubing deepens the hue, so that yellow turns amber rather than olive.
        color = color * color * color.WithAlpha(1);
        const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // A luma of 0.8 gives a factor of 0.625; one of 0.4 gives 1.25, held to 1, so dark colours
        // are not brightened. The floor of 0.01 keeps black from dividing by zero.
        color = color.Shaded(std::min(1.0f, brightestOnLight / std::max(luma, 0.01f)));
    }
    return color.WithAlpha(tagged->a * paint.color.a);
}

}  // namespace

bool TextLayout::Set(std::string_view text, const TextStyle& style, Vector2 box) {
    const Localization* localization = Localization::Instance;
    const int version = localization ? localization->version() : 0;
    // `languageVersion` starts at -1 and `version` is 0 without a `Localization`, so even an empty
    // text is then laid out the first time.
    if (version == languageVersion && box == sourceBox && text == source && style == sourceStyle) return false;
    languageVersion = version;
    source = text;
    sourceStyle = style;
    sourceBox = box;
    // The source fields must be stored before this, as `Typesetter` reads its text, style and box
    // from them.
    Typesetter(*this, localization ? std::string_view(localization->currentLanguage()) : "en").Run();
    return true;
}

void TextLayout::Draw(DrawList& list, Vector2 origin, const TextPaint& paint) const {
    // Widened by one em on each side, because outlines and shadows can reach beyond the lines.
    if (!list.IsVisible({origin + extent.min - fittedSize, origin + extent.max + fittedSize})) return;

    const auto drawPiece = [&](const Piece& piece, Color color, float grow, float drop) {
        const Vector2 pen = origin + piece.pen - Vector2{0, drop * piece.size};
        if (piece.glyph) list.Letter(*piece.glyph, pen + piece.offset * piece.size, piece.size, color, grow);
        const auto drawRule = [&](float height) {
            const Vector2 from = pen + Vector2{0, height * piece.size};
            list.Line(from, from + Vector2{piece.advance, 0}, (ruleThickness + grow) * piece.size, color);
        };
        if (piece.struck) drawRule(strikeHeight);
        if (piece.underlined) drawRule(underlineHeight);
    };

    // Outlines overlap each other and lie under the faces, so a fading text loses them faster than its faces.
    const float opacity = paint.color.a * list.state.alpha;
    // With an opaque outline colour, a paint alpha of 0.5 and a list alpha of 1, this is 0.5 *
    // 0.25 = 0.125, against 0.5 for untagged faces.
    const Color ink = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * opacity * opacity);
    if (paint.shadow > 0)
        for (const Piece& piece : pieces) drawPiece(piece, ink, paint.outline, paint.shadow);
    if (paint.outline > 0)
        for (const Piece& piece : pieces) drawPiece(piece, ink, paint.outline, 0);
    // Faces wait until the outlines of the whole text are down, or a letter's outline would cover
    // its neighbour's face.
    for (const Piece& piece : pieces) {
        drawPiece(piece, FaceColor(piece.color, paint), 0, 0);
        if (!piece.sprite) continue;
        const Vector2 middle = origin + piece.pen + Vector2{piece.advance / 2, Typesetter::capMiddle * piece.size};
        const Vector2 half = Vector2{piece.advance, Typesetter::iconHeight * piece.size} / 2.0f;
        list.Image(piece.sprite, piece.sprite.FittedIn({middle - half, middle + half}),
                   Color{}.WithAlpha(paint.color.a));
    }
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    for (const Line& line : lines) {
        for (size_t i = line.firstPiece; i < line.endPiece; ++i) {
            const Piece& piece = pieces[i];
            // Takes the full height of the line, so a small word beside a large one can be hit
            // above and below its glyphs.
            const Rect area{{piece.pen.x, line.rect.min.y}, {piece.pen.x + piece.advance, line.rect.max.y}};
            if (piece.link >= 0 && area.Contains(point)) return links[size_t(piece.link)];
        }
    }
    return {};
}

std::optional<Vector2> TextLayout::LinkPosition(std::string_view id) const {
    for (const Piece& piece : pieces)
        if (piece.link >= 0 && links[size_t(piece.link)] == id)
            return piece.pen + Vector2{piece.advance / 2, Typesetter::capMiddle * piece.size};
    return {};
}

Rect TextLayout::CaretAt(int index) const {
    if (lines.empty()) return {};
    // An index where one line ends and the next starts belongs to the next.
    const Line* line = &lines.front();
    while (line != &lines.back() && line[1].firstIndex <= index) ++line;
    float x = line->rect.min.x;
    // An index inside a ligature lands after it, since its piece starts at an earlier character.
    for (size_t i = line->firstPiece; i < line->endPiece && pieces[i].index < index; ++i) x += pieces[i].advance;
    return {{x, line->rect.min.y}, {x, line->rect.max.y}};
}

int TextLayout::IndexAt(Vector2 point) const {
    if (lines.empty()) return 0;
    const Line* line = &lines.front();
    while (line != &lines.back() && point.y < line->rect.min.y) ++line;
    for (size_t i = line->firstPiece; i < line->endPiece; ++i)
        if (point.x < pieces[i].pen.x + pieces[i].advance / 2) return pieces[i].index;
    // For a line that ends in a line feed or a wrapped space, this is the place before it, so the
    // caret stays on this line.
    return line->endIndex;
}
