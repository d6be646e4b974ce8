#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// How willingly a line may start at a character.
enum class BreakChance : uint8_t {
    none,
    fallback,  ///< Allowed, but it splits a phrase: taken only when the line has no better place.
    good,
};

/// For each character, how willingly a line may start with it under the rules of `language`.
std::vector<BreakChance> FindLineBreaks(std::u32string_view text, std::string_view language);
