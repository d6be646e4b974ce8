/*
 * Types names into the validator one character at a time, as a player would, and checks which
 * characters it lets through.
 */
#include "framework/utils/ProfanityInputValidator.h"

#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace {

/// What is left of `typed` once it has been put in at `caret`.
std::string Enter(std::string_view typed, std::string text = {}, int caret = 0) {
    const ProfanityInputValidator validator;
    for (char32_t character : Unicode::Decode(typed)) validator.Validate(text, caret, character);
    return text;
}

TEST(ProfanityInputValidator, AcceptsOrdinaryNames) {
    for (const char* name : {"Cassandra Hancock", "Dick Dickens", "Yoshito Matsushita", "Siriporn", "Nazira Nwankwo",
                             "Atwater", "Analía", "Титов Глеб", "王小明", "김민준", "player123456789"}) {
        EXPECT_EQ(Enter(name), name);
    }
}

TEST(ProfanityInputValidator, RefusesTheCharacterThatCompletesABannedWordInAnyCase) {
    EXPECT_EQ(Enter("xBaStArD1"), "xBaStAr1");
    EXPECT_EQ(Enter("МУДАК"), "МУДА");
    // The caret counts characters: 4 lies behind "éBas", though "é" takes two bytes, and a "t"
    // there would complete the word.
    EXPECT_EQ(Enter("t", "éBasard", 4), "éBasard");
}

TEST(ProfanityInputValidator, CountsCharactersNotBytes) {
    // Each of these characters takes three bytes, so the 19 kept are 57 bytes long.
    EXPECT_EQ(Unicode::Length(Enter(Unicode::Encode(std::u32string(25, U'语')))), 19);
}

}  // namespace
