#pragma once

#include <string>
#include <vector>

namespace Quillmere::UtilsSystem {

/// The filter of the player-name field. Pasted text goes through it too, one character at a time.
class ProfanityInputValidator {
public:
    static constexpr int longestName = 19;  ///< Characters.

    /// Reads the banned words, which are kept in Base64 so that nobody has to come across them.
    ProfanityInputValidator();

    /// Whether the name is still fine with `ch` inserted before the character `pos`. Fits `TextField::validator`.
    bool operator()(const std::string& text, int pos, char32_t ch) const;
    /// Inserts `ch`, moves the caret past it and returns it; or returns 0 and changes nothing.
    char32_t Validate(std::string& text, int& pos, char32_t ch) const;

private:
    std::vector<std::string> bannedWords;  ///< In lower case.
};

}  // namespace Quillmere::UtilsSystem

using Quillmere::UtilsSystem::ProfanityInputValidator;
