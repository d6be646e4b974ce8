#include "engine/text/LineBreaks.h"

#include "engine/text/Unicode.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

namespace {

constexpr char32_t iconCharacter = 0xFFFC;

bool IsHangul(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(character), &status) == USCRIPT_HANGUL;
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text, std::string_view language) {
    std::vector<bool> breaks(text.size());
    const char* rules = language == "ja" ? "ja@lb=strict" : language.starts_with("zh") ? "zh" : "en";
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
        const bool joined = IsHangul(before) || IsHangul(after) || before == iconCharacter || after == iconCharacter;
        breaks[index] = !joined || Unicode::IsSpace(before);
    }
    return breaks;
}
