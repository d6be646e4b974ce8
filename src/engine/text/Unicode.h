#pragma once

#include <string>
#include <string_view>

/// Strings are UTF-8 everywhere; a character is one code point.
namespace Unicode {

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t character);
int Length(std::string_view text);
/// `count` characters from the character `first` on, or as many as there are.
std::string Substring(std::string_view text, int first, int count);
/// Without white space at either end.
std::string Trim(std::string_view text);

/// Case is changed character by character, the same in every language, so the length never changes.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
bool IsSpace(char32_t character);
bool IsControl(char32_t character);

}  // namespace Unicode
