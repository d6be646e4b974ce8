/*
 * Turns a look number into a glossy tinted material; the range check keeps -1 or 5 from reading
 * outside the table.
 */
#include "content/hands/HandSkins.h"

MaterialPtr HandSkin(int look) {
    // Sunny, candy, mint, grape and snow.
    constexpr uint32_t colors[handSkinCount] = {0xFFC63E, 0xFF8FC0, 0x6FE0A8, 0xB884FF, 0xF6F4FF};
    const uint32_t color = colors[look >= 0 && look < handSkinCount ? look : 0];
    return MakeMaterial({.tint = Color::Hex(color), .shading = Shading::glossy});
}
