/*
 * Converts between UTF-8 and code points with ICU's macros, and builds the string operations on
 * that pair. Whatever counts, cuts or changes characters decodes the whole text to UTF-32, works
 * there by index and encodes the result, so a multi-byte sequence is not split. The
 * single-character functions hand their argument straight to ICU.
 */
#include "engine/text/Unicode.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Unicode {

namespace {

// One code point goes in and one comes out, but the number of bytes may still change, since the
// two cases of a letter can differ in UTF-8 length.
std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (int32_t i = 0, length = int32_t(text.size()); i < length;) {
        UChar32 character;
        // The macro itself moves `i` past what it read, so the loop header has no step. A broken
        // sequence moves it too, so the loop ends.
        U8_NEXT_OR_FFFD(text.data(), i, length, character);
        characters += char32_t(character);
    }
    return characters;
}

std::string Encode(char32_t character) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, and the unsafe macro below does not
    // check for them.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = 0xFFFD;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return {bytes, length};
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) bytes += Encode(character);
    return bytes;
}

int Length(std::string_view text) {
    return int(Decode(text).size());
}

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = Decode(text);
    // `substr` throws on a start beyond the end, hence the clamp. Of 5 characters, a `first` of 3
    // and a `count` of 9 give the last two.
    return Encode(characters.substr(size_t(std::clamp(first, 0, int(characters.size()))), size_t(std::max(count, 0))));
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Decode(text);
    // Only the view shrinks; `characters` must live until the result is encoded.
    std::u32string_view kept = characters;
    while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
    return Encode(kept);
}

char32_t ToUpper(char32_t character) {
    return char32_t(u_toupper(UChar32(character)));
}
char32_t ToLower(char32_t character) {
    return char32_t(u_tolower(UChar32(character)));
}
std::string ToUpper(std::string_view text) {
    return Mapped(text, ToUpper);
}
std::string ToLower(std::string_view text) {
    return Mapped(text, ToLower);
}
bool IsLetter(char32_t character) {
    return u_isalpha(UChar32(character));
}
bool IsDigit(char32_t character) {
    return u_isdigit(UChar32(character));
}
bool IsLetterOrDigit(char32_t character) {
    return u_isalnum(UChar32(character));
}
bool IsUpper(char32_t character) {
    return u_isupper(UChar32(character));
}
bool IsLower(char32_t character) {
    return u_islower(UChar32(character));
}
bool IsSpace(char32_t character) {
    return u_isUWhiteSpace(UChar32(character));
}
bool IsControl(char32_t character) {
    return u_iscntrl(UChar32(character));
}

}  // namespace Unicode
