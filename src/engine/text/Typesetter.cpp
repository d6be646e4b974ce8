/*
 * Sets a text into its box: it parses the tags, shapes the characters into pieces, finds a scale
 * and line breaks that fit, and places the result. `Run` fixes the order, because `Fit` measures
 * the pieces that `Shape` made and `Place` scales them. Until `Place`, pieces and lines stay at
 * full size, and a smaller scale is tried by breaking at a box width divided by it. Each `Break`
 * replaces the layout's lines and `total`, so whatever the last call left is what gets placed.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace {

constexpr float iconGap = 0.06f;     ///< Ems on each side of an icon.
constexpr float shrinkStep = 0.97f;  ///< Between the sizes at which wrapping is tried.
constexpr float slack = 1.001f;      ///< A box made from a text's own measured size must hold it, despite rounding.

}  // namespace

// Members are initialised in the order of their declaration, and `text` needs `style` before it. A
// negative box counts as zero.
TextLayout::Typesetter::Typesetter(TextLayout& layout, std::string_view language)
    : layout(layout), style(layout.sourceStyle), box(glm::max(layout.sourceBox, 0.0f)), language(language),
      text(RichText::Parse(layout.source, style)) {}

void TextLayout::Typesetter::Run() {
    layout.pieces.clear();
    layout.missing.clear();
    layout.links = std::move(text.links);
    Shape();
    const float scale = Fit();
    // An empty text still has one line with a height, which must not count as an overflow in a
    // small box.
    layout.overflow = !layout.pieces.empty() && (splitsWord || RoomFor(total) * slack < scale);
    layout.fittedSize = style.size * scale;
    Place(scale);
}

void TextLayout::Typesetter::Shape() {
    const std::u32string_view characters = text.characters;
    const auto fontFor = [&](char32_t character) -> Font* {
        if (character == RichText::icon || Unicode::IsControl(character)) return nullptr;
        return Font::Main().Has(character) ? &Font::Main() : &Font::Fallback(language);
    };

    for (size_t start = 0, end; start < characters.size(); start = end) {
        Font* font = fontFor(characters[start]);
        end = start + 1;
        if (!font) {
            const Sprite sprite = text.formats[start].sprite;
            if (!sprite && characters[start] == RichText::icon) layout.missing += RichText::icon;
            // A sprite twice as wide as high takes 1.2 * 2 + 0.12 = 2.52 ems. Control characters
            // and icons without a sprite take no width, but keep a piece so that breaks and carets
            // can find them.
            AddPiece(start, nullptr, sprite ? iconHeight * sprite.size().x / sprite.size().y + 2 * iconGap : 0);
            continue;
        }
        while (end < characters.size() && fontFor(characters[end]) == font) ++end;
        // Formats do not split a run, so a tag inside a word leaves its shaping alone; a ligature
        // takes the format of its first character.
        for (const Font::Shaped& shaped : font->Shape(characters.substr(start, end - start), language)) {
            const size_t index = start + size_t(shaped.index);
            // Glyph 0 is the one a font shows for a character that it lacks.
            if (shaped.glyph->id == 0) layout.missing += characters[index];
            AddPiece(index, shaped.glyph, shaped.advance, shaped.offset);
        }
    }
}

void TextLayout::Typesetter::AddPiece(size_t index, const Glyph* glyph, float advance, Vector2 offset) {
    const RichText::Format& format = text.formats[index];
    // The advance leaves ems here, while the offset stays in them until it is drawn. The pen is
    // filled in by `Place`.
    layout.pieces.push_back({glyph,
                             format.sprite,
                             {},
                             offset,
                             advance * format.size,
                             format.size,
                             format.color,
                             int(index),
                             format.link,
                             format.struck,
                             format.underlined});
}

float TextLayout::Typesetter::Fit() {
    // Sizes of 28 and 40 give 0.7. A minimum above the size gives 1, so text is never enlarged.
    const float smallest = std::clamp(style.minSize / style.size, 0.05f, 1.0f);
    const Vector2 unwrapped = Break(unbounded, false);
    const float room = RoomFor(unwrapped) * slack;
    if (room >= 1 || style.fit == TextFit::overflow) return 1;

    // Text 500 wide in a box of 400 shrinks to 0.8. At 800 wide it would need 0.5, so it stops at
    // 0.7 and may wrap instead.
    const float shrunk = std::max(room / slack, smallest);
    if (style.fit == TextFit::shrink || (style.fit == TextFit::shrinkThenWrap && room >= smallest)) return shrunk;
    // Tests the height of one more line. At size 40, a second line makes 96 less 8 of leading, and
    // a box 60 high allows 60 / 88 = 0.68, below 0.7.
    if (RoomFor({0, unwrapped.y + style.size * style.lineHeight}) * slack < smallest)
        return shrunk;  // No room to wrap.

    // From here on `Break` can wrap; with `breaks` empty it stops at line feeds alone.
    breaks = FindLineBreaks(text.characters, language);
    for (float scale = 1; scale > smallest; scale *= shrinkStep) {
        if (RoomFor(Break(box.x / scale, false)) * slack < scale) continue;
        if (style.align == TextAlign::center) Balance();
        return scale;
    }
    // A line still too wide here holds a stretch with no place to break, so it is broken again
    // between clusters.
    splitsWord = Break(box.x / smallest, false).x > box.x / smallest * slack;
    if (splitsWord) Break(box.x / smallest, true);
    return smallest;
}

void TextLayout::Typesetter::Balance() {
    const size_t count = layout.lines.size();
    const float height = total.y;
    // Halves the range between a width that works and one taken as too narrow: from 400 and 200 at
    // size 40, five tries bring them within 10.
    float enough = total.x, tooNarrow = total.x / 2;
    while (enough - tooNarrow > style.size / 4) {
        const float width = (enough + tooNarrow) / 2;
        Break(width, false);
        (layout.lines.size() == count && total.y <= height ? enough : tooNarrow) = width;
    }
    // The last width tried may have failed, so the lines are broken once more at the one that
    // works.
    Break(enough, false);
}

float TextLayout::Typesetter::RoomFor(Vector2 size) const {
    // The leading above the first line and below the last may stick out.
    const float height = size.y - std::max(0.0f, style.lineHeight - 1) * style.size;
    return std::min(size.x > 0 ? box.x / size.x : unbounded, height > 0 ? box.y / height : unbounded);
}

Vector2 TextLayout::Typesetter::Break(float width, bool insideWords) {
    const std::vector<Piece>& pieces = layout.pieces;
    layout.lines.clear();
    total = {};
    size_t first = 0, lastGood = 0, lastFallback = 0;
    float x = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Glyphs that share a character are never parted. Leaving out the line's first piece means
        // that every break moves forward.
        const bool startsCluster = i > first && pieces[i].index != pieces[i - 1].index;
        const BreakChance chance =
            startsCluster && !breaks.empty() ? breaks[size_t(pieces[i].index)] : BreakChance::none;
        if (chance == BreakChance::good) lastGood = i;
        if (chance != BreakChance::none) lastFallback = i;
        x += pieces[i].advance;

        // Spaces may hang over the edge. An earlier good place wins over a later fallback, and
        // with neither the line runs on to the next chance.
        size_t end = first;
        if (CharacterOf(i) == '\n')
            end = i + 1;
        else if (x > width * slack && !Unicode::IsSpace(CharacterOf(i)))
            end = lastGood > first               ? lastGood
                  : lastFallback > first         ? lastFallback
                  : insideWords && startsCluster ? i
                                                 : first;
        if (end == first) continue;
        AddLine(first, end);
        first = end;
        // Goes back to the break, so that pieces already passed are measured again on the new
        // line.
        i = end - 1;
        x = 0;
    }
    // Adds a line even when no pieces are left, so an empty text has one line and a final line
    // feed opens another.
    AddLine(first, pieces.size());
    return total;
}

void TextLayout::Typesetter::AddLine(size_t first, size_t end) {
    const std::vector<Piece>& pieces = layout.pieces;
    float x = 0, width = 0, size = 0;
    for (size_t i = first; i < end; ++i) {
        x += pieces[i].advance;
        // Spaces at the end add nothing to the width, or centred lines would sit off the middle.
        if (Unicode::IsSpace(CharacterOf(i))) continue;
        width = x;
        size = std::max(size, pieces[i].size);
    }
    if (size == 0) size = first < end ? pieces[first].size : style.size;

    const auto indexOf = [&](size_t piece) {
        return piece < pieces.size() ? pieces[piece].index : int(text.characters.size());
    };
    // If `ab cd` wraps after the space, the first line ends at caret 2 and the second starts at 3.
    // Spaces at the end of the text are kept, so that the caret can stand after them.
    const bool endsInGap = first < end && (CharacterOf(end - 1) == '\n' ||
                                           (end < pieces.size() && Unicode::IsSpace(CharacterOf(end - 1))));
    const float height = size * style.lineHeight;
    layout.lines.push_back({first, end, indexOf(first), indexOf(endsInGap ? end - 1 : end), {{}, {width, height}}});
    total = {std::max(total.x, width), total.y + height};
}

void TextLayout::Typesetter::Place(float scale) {
    const Vector2 size = total * scale;
    // An infinite side would turn the offsets below into infinity or NaN.
    const Vector2 frame{std::isinf(box.x) ? size.x : box.x, std::isinf(box.y) ? size.y : box.y};
    // Relies on the order of the enums: left, centre and right give 0, 0.5 and 1, while top gives
    // 1 because y runs up.
    const Vector2 share{float(style.align) / 2, 1 - float(style.verticalAlign) / 2};
    layout.extent.min = (frame - size) * share;
    layout.extent.max = layout.extent.min + size;

    float top = layout.extent.max.y;
    for (Line& line : layout.lines) {
        const Vector2 lineSize = line.rect.size() * scale;
        top -= lineSize.y;
        line.rect.min = {(frame.x - lineSize.x) * share.x, top};
        line.rect.max = line.rect.min + lineSize;
        // Dividing by the line height gives back the line's largest em size, so pieces of all
        // sizes share one baseline.
        Vector2 pen{line.rect.min.x, line.rect.center().y - capMiddle * lineSize.y / style.lineHeight};
        for (size_t i = line.firstPiece; i < line.endPiece; ++i) {
            Piece& piece = layout.pieces[i];
            piece.pen = pen;
            // Scales in place, so this must run once, after the last `Break`.
            piece.size *= scale;
            piece.advance *= scale;
            pen.x += piece.advance;
        }
    }
}
