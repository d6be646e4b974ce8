/*
 * Turns a tagged string into plain characters with one format each, in a single pass from left to
 * right. `Parser` carries the format in force: a tag changes it or adds a character, and text
 * takes it on as it is appended. The colour or size that a tag replaces waits on a stack for the
 * closing tag, while strikes, underlines and links are plain switches that do not nest. A tag that
 * `Apply` turns down is appended as text. `characters` and `formats` must grow together, since
 * both are indexed by the same number.
 */
#include "engine/text/RichText.h"

#include "engine/text/Unicode.h"

#include <charconv>
#include <utility>

namespace {

constexpr float largestSize = 1000;

/// The toy-box shades that the names stand for.
constexpr std::pair<std::string_view, uint32_t> namedColors[] = {
    {"white", 0xFFFFFF},  {"yellow", 0xFFDD4A}, {"red", 0xFF665F},  {"green", 0x92EA4C}, {"blue", 0x5CCBFF},
    {"orange", 0xFFA91F}, {"purple", 0xC48CFF}, {"grey", 0xA2A8BE}, {"black", 0x23204A},
};

std::string_view Unquoted(std::string_view value) {
    // A lone quotation mark is its own front and back, so the length test is what keeps it.
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: `12px` gives nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : namedColors)
        if (name == value) return Color::Hex(rgb);
    return Color::Parse(value);
}

// With a base of 40, `50%` gives 20, `+10` gives 50, `-10` gives 30 and `+50%` gives 60.
std::optional<float> ParseSize(std::string_view value, float base) {
    const bool percent = value.ends_with('%'), relative = value.starts_with('+') || value.starts_with('-');
    if (percent) value.remove_suffix(1);
    // `from_chars` takes a minus but no leading plus. The minus stays, as the number's own sign.
    if (value.starts_with('+')) value.remove_prefix(1);
    const std::optional<float> number = ParseNumber<float>(value);
    if (!number) return {};
    const float size = (percent ? base * *number / 100 : *number) + (relative ? base : 0);
    // The range also turns down `inf` and `nan`, which `from_chars` reads as numbers.
    return size > 0 && size <= largestSize ? std::optional(size) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style), format{style.size} {}

    RichText Parse(std::string_view text) {
        while (!style.literal) {
            const size_t close = text.find('>');
            if (close == text.npos) break;
            // Takes the `<` nearest to the `>`, so in `a < b <br>` the first one stays text. With
            // none, `rfind` gives `npos` and `open` becomes `close`, which marks a bare `>`.
            const size_t open = std::min(text.rfind('<', close), close);
            Append(text.substr(0, open));
            const std::string_view tag = text.substr(open, close + 1 - open);
            if (open == close || !Apply(tag.substr(1, tag.size() - 2))) Append(tag);
            text.remove_prefix(close + 1);
        }
        Append(text);
        return std::move(result);
    }

private:
    void Append(std::string_view text) {
        result.characters += Unicode::Decode(text);
        // Only the new characters get the format in force; earlier ones keep theirs.
        result.formats.resize(result.characters.size(), format);
    }

    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));

        if (tag.starts_with('#')) return Push(colors, format.color, Color::Parse(tag));
        if (name == "color") return Push(colors, format.color, ParseColor(value));
        // Measured from the style's size, not the current one, so nested relative sizes do not
        // compound.
        if (name == "size") return Push(sizes, format.size, ParseSize(value, style.size));
        if (tag == "/color") return Pop(colors, format.color);
        if (tag == "/size") return Pop(sizes, format.size);
        if (name == "sprite" || name == "sprite name" || name == "sprite index") return AppendIcon(value);

        if (tag == "s" || tag == "/s") {
            format.struck = tag == "s";
        } else if (tag == "u" || tag == "/u") {
            format.underlined = tag == "u";
        } else if (name == "link") {
            format.link = int(result.links.size());
            result.links.emplace_back(value);
        } else if (tag == "/link") {
            format.link = -1;
        } else if (tag == "br") {
            Append("\n");
        } else {
            return false;
        }
        return true;
    }

    template <class T, class Value>
    static bool Push(std::vector<T>& outer, T& current, const std::optional<Value>& value) {
        if (value) outer.push_back(std::exchange(current, *value));
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& outer, T& current) {
        // A closing tag with nothing open still leaves the text, and changes nothing.
        if (outer.empty()) return true;
        current = outer.back();
        outer.pop_back();
        return true;
    }

    /// An icon that does not exist keeps its place, so that the layout reports it as a missing glyph.
    bool AppendIcon(std::string_view value) {
        if (value.empty()) return false;
        const std::optional<size_t> index = ParseNumber<size_t>(value);
        result.characters += RichText::icon;
        result.formats.push_back(format);
        // Set on this one entry and not in `format`, so the characters that follow carry no
        // sprite.
        result.formats.back().sprite = !index                          ? Sprite::Named(value)
                                       : *index < style.sprites.size() ? style.sprites[*index]
                                                                       : Sprite{};
        return true;
    }

    const TextStyle& style;
    RichText result;
    RichText::Format format;
    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}
