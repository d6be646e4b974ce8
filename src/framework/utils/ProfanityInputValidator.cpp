/*
 * Refuses a typed character when the name is full or would then contain a banned word. The
 * constructor decodes the word list once; each check builds the name as it would become and
 * searches that, and Validate applies the change only after the check has passed.
 */
#include "framework/utils/ProfanityInputValidator.h"

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/text/Unicode.h"

namespace {

std::string FromBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0, bitCount = 0;
    for (char digit : text.substr(0, text.find('='))) {
        bits = bits << 6 | unsigned(digits.find(digit));
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // The cast keeps the lowest eight bits, so older bits left above them do no harm. "TWE="
        // holds 18 bits and gives the two bytes "Ma"; the last two bits are dropped.
        bytes += char(bits >> bitCount);
    }
    return bytes;
}

std::string Inserted(const std::string& text, int pos, char32_t ch) {
    // `pos` counts characters, not UTF-8 bytes, so the text is decoded before the insertion.
    std::u32string characters = Unicode::Decode(text);
    characters.insert(size_t(std::clamp(pos, 0, int(characters.size()))), 1, ch);
    return Unicode::Encode(characters);
}

}  // namespace

ProfanityInputValidator::ProfanityInputValidator() {
    for (const Json& word : ReadJsonFile(Engine::AssetPath("config/banned_words.json"))) {
        bannedWords.push_back(Unicode::ToLower(FromBase64(word.get<std::string>())));
    }
}

bool ProfanityInputValidator::operator()(const std::string& text, int pos, char32_t ch) const {
    const std::string candidate = Unicode::ToLower(Inserted(text, pos, ch));
    const auto appears = [&](const std::string& word) { return candidate.find(word) != std::string::npos; };
    // The length is that of the text before the insertion: 18 characters may become 19, and 19
    // take no more.
    return Unicode::Length(text) < longestName && std::ranges::none_of(bannedWords, appears);
}

char32_t ProfanityInputValidator::Validate(std::string& text, int& pos, char32_t ch) const {
    if (!(*this)(text, pos, ch)) return 0;
    text = Inserted(text, pos++, ch);
    return ch;
}
