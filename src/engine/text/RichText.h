#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string>

/// A text with its tags taken out and applied. A tag that is unknown or malformed stays in the text as written.
struct RichText {
    /// Stands in `characters` for an icon.
    static constexpr char32_t icon = 0xFFFC;

    struct Format {
        float size;
        std::optional<Color> color;
        Sprite sprite;
        int link = -1;  ///< Into `links`.
        bool struck = false, underlined = false;
    };

    static RichText Parse(std::string_view text, const TextStyle& style);

    std::u32string characters;
    std::vector<Format> formats;  ///< One for each character.
    std::vector<std::string> links;
};
