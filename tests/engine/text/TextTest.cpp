/*
 * Tests the way of a text from markup to placed glyphs. Rich text is parsed into characters with
 * one format each, the layout chooses size and line breaks for a box, and the result is asked for
 * its lines, carets, links and missing glyphs. Expected sizes and widths are mostly shares of the
 * text's natural size, so the cases do not depend on the measures of the font.
 */
#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/locale/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace {

// Without a box the text is laid out unbounded, which gives the natural size that other tests
// scale.
TextLayout Laid(std::string_view text, const TextStyle& style = {}, Vector2 box = Vector2(TextLayout::unbounded)) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

TEST(RichText, OnlyWellFormedTagsDisappear) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=yellow>a</color><#60C0FF>b<size=120%>c</size><s>d</s>", "abcd"},
        {"1 < 2 > 0 <<s>x", "1 < 2 > 0 <x"},
        {"<b>a<color=mauve>b<size=huge>c<size=0><size=1e9><>", "<b>a<color=mauve>b<size=huge>c<size=0><size=1e9><>"},
        {"</size></color>a<br>b<size=40", "a\nb<size=40"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Unicode::Encode(RichText::Parse(text, {}).characters), shown);
    EXPECT_EQ(RichText::Parse("<s>me", {.literal = true}).characters, U"<s>me");
}

TEST(RichText, ClosingATagRestoresTheOuterOne) {
    const RichText text = RichText::Parse(
        "<size=70><#FF0000>a<size=50%><color=\"#00FF00\">b</size></color>c</size></color>d", {.size = 40});
    ASSERT_EQ(text.characters, U"abcd");
    // The 50% counts from the style's 40 and not from the 70 around it, which would give 35. Size
    // and colour are closed independently: after b the size tag ends first although the colour was
    // opened inside it.
    const float sizes[] = {70, 20, 70, 40};
    const std::optional<Color> colors[] = {Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 0}, std::nullopt};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(text.formats[i].size, sizes[i]);
        EXPECT_EQ(text.formats[i].color, colors[i]);
    }
}

TEST(RichText, IconsComeByIndexOrNameAndAMissingOneIsReported) {
    const TextStyle style{.sprites = {Sprite::Named("gem")}};
    const RichText text = RichText::Parse("<sprite=0><sprite=coin><sprite name=\"key\">", style);
    EXPECT_EQ(text.formats.at(0).sprite.name(), "gem");
    EXPECT_EQ(text.formats.at(1).sprite.name(), "coin");
    EXPECT_EQ(text.formats.at(2).sprite.name(), "key");
    // The style lists one sprite, so index 1 is past its end.
    EXPECT_EQ(Laid("<sprite=0><sprite=1><sprite=../icons/gem>", style).missingGlyphs().size(), 2);
}

// The text starts at 40 and may shrink to 28. A box of 0.8 of the width is met at 40 * 0.8 = 32,
// but 0.6 would need 24, so the text wraps at full size if the height allows a second line, and
// otherwise stays at 28 and overflows.
TEST(TextLayout, ShrinksThenWrapsThenOverflows) {
    const char* text = "Blow up ten barrels";
    const Vector2 natural = Laid(text).size();
    const struct {
        TextFit fit;
        Vector2 share;  ///< The box, over the text's natural size.
        int lines;
        float size;
        bool overflows;
    } cases[] = {
        {TextFit::shrinkThenWrap, {1, 1}, 1, 40, false},    {TextFit::shrinkThenWrap, {0.8f, 3}, 1, 32, false},
        {TextFit::shrinkThenWrap, {0.6f, 3}, 2, 40, false}, {TextFit::shrinkThenWrap, {0.6f, 1}, 1, 28, true},
        {TextFit::wrap, {0.8f, 3}, 2, 40, false},           {TextFit::wrap, {0.8f, 1}, 1, 32, false},
        {TextFit::shrink, {0.6f, 3}, 1, 28, true},          {TextFit::overflow, {0.8f, 3}, 1, 40, true},
        {TextFit::wrap, {0.22f, 9}, 5, 28, true},  // Splits the last word.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const TextLayout layout = Laid(text, {.fit = c.fit}, natural * c.share);
        EXPECT_EQ(layout.lineCount(), c.lines);
        EXPECT_NEAR(layout.fontSize(), c.size, 0.1);
        EXPECT_EQ(layout.overflows(), c.overflows);
    }
}

TEST(TextLayout, CentredLinesAreBalanced) {
    const char* text = "Hit the supports and watch it fall";
    const float width = Laid(text).size().x;
    const TextLayout layout = Laid(text, {.fit = TextFit::wrap}, {width * 0.95f, 300});
    EXPECT_EQ(layout.lineCount(), 2);
    // Filling the first line as far as possible would leave it nearly as wide as the box.
    // Balanced, both lines come near half the natural width, and size() reports the wider.
    EXPECT_LT(layout.size().x, width * 0.65f);
}

TEST(TextLayout, AWordWiderThanTheBoxIsSplitOnlyAtTheMinimumSize) {
    const TextLayout layout = Laid("Donaudampfschifffahrt", {}, {150, 300});
    EXPECT_EQ(layout.fontSize(), 28);
    EXPECT_GT(layout.lineCount(), 1);
    EXPECT_LE(layout.size().x, 150);
    // Even a box without any width gets a character on each line, so the layout comes to an end.
    EXPECT_EQ(Laid("a b", {}, {0, 300}).lineCount(), 2);
}

TEST(TextLayout, LinesBreakByTheLanguagesRules) {
    const struct {
        const char *language, *text, *broken;
    } cases[] = {
        // "|" marks a good place for a new line, "~" one that splits a phrase.
        {"ja", "チャンス、です。", "チャ~ン~ス、|で~す。"},
        {"ja", "ゴールドリーグに昇格します", "ゴー~ル~ド~リー~グ~に|昇~格~し~ま~す"},
        {"ko", "폭탄을 던지세요", "폭탄을 |던지세요"},
        {"en", "😀 for \uFFFC25 now", "😀 |for |\uFFFC25 |now"},
    };
    for (const auto& c : cases) {
        const std::u32string text = Unicode::Decode(c.text);
        const std::vector<BreakChance> breaks = FindLineBreaks(text, c.language);
        std::string broken;
        for (size_t i = 0; i < text.size(); ++i) {
            // Indexed by the value of the break chance, so the marks must follow the order of its
            // enumerators. A mark goes in front of its character, as a chance belongs to the place
            // before it.
            constexpr const char* marks[] = {"", "~", "|"};
            broken += marks[size_t(breaks[i])] + Unicode::Encode(text[i]);
        }
        EXPECT_EQ(broken, c.broken);
    }
}

TEST(TextLayout, FallsBackToTheLanguagesFace) {
    const Engine engine;
    EXPECT_EQ(Laid("Съешь ∞×…–№ 日本語 한국어 繁體 ★\u202F😀").missingGlyphs(), U"😀");

    // One layout serves both languages. Set returns whether anything had to be laid out again:
    // true after a change of language although the text is the same, false when repeated.
    TextLayout layout;
    for (const char* language : {"ja", "zh-TW"}) {
        Localization::Instance->SetLanguage(language);
        EXPECT_TRUE(layout.Set("A直", {}));
        EXPECT_FALSE(layout.Set("A直", {}));
        DrawList list;
        layout.Draw(list, {}, {});
        ASSERT_EQ(list.primitives().size(), 2);
        EXPECT_EQ(list.primitives()[0].glyph->font, &Font::Main());
        // The second character is drawn differently in Japanese and Chinese, so its face has to
        // follow the language, while the A stays with the main font.
        EXPECT_EQ(list.primitives()[1].glyph->font, &Font::Fallback(language));
    }
}

TEST(TextLayout, CaretsAndLinksAreFoundWhereTheyAreDrawn) {
    const TextLayout layout = Laid("fié 日\n<link=terms>Terms</link>\n", {.align = TextAlign::right}, {400, 300});
    ASSERT_EQ(layout.lineCount(), 3);
    // Twelve characters, line ends included, have 13 caret places. Each must lead back to its own
    // index, even between f and i, which fonts often join into one glyph.
    for (int index = 0; index <= 12; ++index) EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).center()), index);
    // Index 5 is the end of the first line, which right alignment puts at the edge of the box.
    EXPECT_NEAR(layout.CaretAt(5).min.x, 400, 0.01);
    EXPECT_EQ(layout.LinkAt(layout.CaretAt(8).center()), "terms");
    EXPECT_EQ(layout.LinkAt(layout.CaretAt(2).center()), std::nullopt);
}

TEST(Unicode, WorksByCharacter) {
    // A broken byte becomes one replacement character and the next good one is still read.
    EXPECT_EQ(Unicode::Decode("a\xC3я\xFF"), U"a\uFFFDя\uFFFD");
    // The ß stays as it is, where full Unicode rules would make it SS and the text longer.
    EXPECT_EQ(Unicode::ToUpper("straße ёж"), "STRAßE ЁЖ");
    EXPECT_EQ(Unicode::Substring("日本語", 1, 9), "本語");
    EXPECT_EQ(Unicode::Trim("\u3000 a b\n"), "a b");
}

}  // namespace
