/*
 * Parses the digits as one number, then lets their count decide how to split it.
 */
#include "engine/core/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Rejects text with anything left over, such as "#12345G".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
    // Each digit is doubled: "#F80" becomes 0xFF8800.
    case 3: return Hex((value >> 8) * 0x110000 + (value >> 4 & 15) * 0x1100 + (value & 15) * 0x11);
    case 6: return Hex(value);
    case 8: return Hex(value >> 8, float(value & 255) / 255);
    default: return std::nullopt;
    }
}
