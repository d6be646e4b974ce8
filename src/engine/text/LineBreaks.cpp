#include "engine/text/LineBreaks.h"

#include "engine/text/Unicode.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace {

constexpr char32_t iconCharacter = 0xFFFC;

UScriptCode ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(character), &status);
}

bool IsKana(UScriptCode script) {
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA;
}

/// Japanese runs its words together, and a phrase is a word in kanji or katakana with the hiragana that follow it. A
/// line best starts where such a phrase does: after hiragana or punctuation and before a word.
bool StartsJapanesePhrase(std::u32string_view text, size_t index) {
    const auto scriptBefore = [&] {
        // The long vowel mark belongs to the kana before it.
        size_t i = index - 1;
        while (i > 0 && text[i] == U'ー') --i;
        return ScriptOf(text[i]);
    };
    const UScriptCode before = scriptBefore(), after = text[index] == U'ー' ? before : ScriptOf(text[index]);
    if (before != USCRIPT_HAN && !IsKana(before))
        return Unicode::IsSpace(text[index - 1]) || u_ispunct(UChar32(text[index - 1]));
    return before == USCRIPT_HIRAGANA && after != USCRIPT_HIRAGANA;
}

}  // namespace

std::vector<BreakChance> FindLineBreaks(std::u32string_view text, std::string_view language) {
    std::vector<BreakChance> breaks(text.size(), BreakChance::none);
    const bool japanese = language == "ja";
    const char* rules = japanese ? "ja@lb=strict" : language.starts_with("zh") ? "zh" : "en";
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(rules, status));
    if (U_FAILURE(status)) return breaks;

    const auto units = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int(text.size()));
    iterator->setText(units);
    for (int32_t unit = iterator->next(); unit != icu::BreakIterator::DONE && unit < units.length();
         unit = iterator->next()) {
        const auto index = size_t(units.countChar32(0, unit));
        const char32_t before = text[index - 1], after = text[index];
        // Korean breaks at spaces only, and an icon stays with the amount that it touches.
        const bool joined = ScriptOf(before) == USCRIPT_HANGUL || ScriptOf(after) == USCRIPT_HANGUL ||
                            before == iconCharacter || after == iconCharacter;
        if (joined && !Unicode::IsSpace(before)) continue;
        breaks[index] = !japanese || StartsJapanesePhrase(text, index) ? BreakChance::good : BreakChance::fallback;
    }
    return breaks;
}
