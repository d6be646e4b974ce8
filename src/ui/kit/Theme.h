#pragma once

#include "engine/draw/Paint.h"
#include "engine/text/TextStyle.h"

#include <array>

/// What a coloured thing is for.
enum class Role {
    primary,   ///< Play, buy.
    confirm,   ///< Claim, free.
    video,     ///< Only for videos.
    danger,    ///< Close, give up, ribbons, badges.
    info,      ///< Go, frames.
    disabled,  ///< Also what a button that is not interactable turns to.
    light,     ///< Cream.
    none,      ///< Draws nothing.
};

/// Every colour and measure of the game's look. Sizes are canvas units.
namespace Theme {

inline constexpr Color white{}, clear{1, 1, 1, 0};
inline constexpr Color ink = Color::Hex(0x23204A), brown = Color::Hex(0x8A6242);
inline constexpr Color highlight = Color::Hex(0xFFDD4A), pale = Color::Hex(0xC5D0FF);
inline constexpr Color cream = Color::Hex(0xFFF4DC), creamLip = Color::Hex(0xDDBB88), well = Color::Hex(0xF0DAB0);
inline constexpr Color track = Color::Hex(0x3B3B78), lag = Color::Hex(0xFFF1B8);
inline constexpr Color shadow = ink.WithAlpha(0.28f), gloss = white.WithAlpha(0.22f), glint = white.WithAlpha(0.8f);
inline constexpr Color notice = Color::Hex(0xFFEB04);  ///< For a heading that says something is missing.
/// For words on cream: gains and "on", losses and "off".
inline constexpr Color good = Color::Hex(0x278A2E), bad = Color::Hex(0xD92F3C);

inline constexpr Fill page{Color::Hex(0x3F50B8), Color::Hex(0x2B3380)};
inline constexpr Fill eventPage{Color::Hex(0x6A3CC8), Color::Hex(0x2B2878)};
inline constexpr Fill sky{Color::Hex(0x4DB4FF), Color::Hex(0xD8F3FF)};
inline constexpr Color popupDim = Color::Hex(0x1E1868, 0.85f), townTint = Color::Hex(0x2440B8, 0.5f);

inline constexpr Color common = Color::Hex(0xBCBCBC), rare = Color::Hex(0x60C0FF);
inline constexpr Color epic = Color::Hex(0xD076F0), legendary = Color::Hex(0xFF665F);
/// From 0 for common to 3 for legendary; anything beyond is the nearer end.
constexpr Color Rarity(int rank) {
    return std::array{common, rare, epic, legendary}[std::clamp(rank, 0, 3)];
}

struct Tones {
    Color top, bottom, lip;

    constexpr Fill face() const { return {top, bottom}; }
};

constexpr Tones TonesOf(Role role) {
    constexpr Tones tones[] = {
        {Color::Hex(0xFFDD4A), Color::Hex(0xFFA91F), Color::Hex(0xD1700F)},
        {Color::Hex(0x92EA4C), Color::Hex(0x43BE35), Color::Hex(0x278A2E)},
        {Color::Hex(0xC48CFF), Color::Hex(0x8F52F0), Color::Hex(0x6230B8)},
        {Color::Hex(0xFF8270), Color::Hex(0xF0413F), Color::Hex(0xB0243A)},
        {Color::Hex(0x5CCBFF), Color::Hex(0x2F8BF0), Color::Hex(0x1F5CBD)},
        {Color::Hex(0xCDD1DE), Color::Hex(0xA2A8BE), Color::Hex(0x767C98)},
        {white, cream, creamLip},
        {clear, clear, clear},
    };
    return tones[int(role)];
}

inline constexpr float popupRadius = 56, tileRadius = 36, buttonRadius = 32, smallButtonRadius = 26, rowRadius = 30;
inline constexpr float outline = 6, thinOutline = 5, shadowDrop = 8;
inline constexpr float lip = 12, deepLip = 18, thinLip = 8, popupFrame = 18;
inline constexpr float buttonHeight = 132, mainButtonHeight = 160, rowButtonHeight = 92, buttonWidth = 380;
inline constexpr float ribbonHeight = 130, bannerHeight = 92, closeButton = 88, featureButton = 132, badge = 58;
inline constexpr float barHeight = 44, topBarHeight = 150, tabBarHeight = 186, card = 180;
inline constexpr float margin = 36, gap = 24, popupPadding = 52, popupWidth = 940, minTap = 110;
inline constexpr float smallestText = 28, textOutline = 0.10f, textShadow = 0.08f;

}  // namespace Theme

/// How a label looks.
struct Style {
    enum class Ground {
        colour,  ///< Outlined, for coloured things and the 3D scene.
        cream,   ///< Plain, and with the colours of tags darkened to read.
        dark,    ///< Plain, for dark pills and panels.
    };

    float size;
    Color color = Theme::white;
    Ground ground = Ground::colour;

    constexpr Style Sized(float em) const { return {em, color, ground}; }
    constexpr Style In(Color other) const { return {size, other, ground}; }

    static const Style hero, title, button, label, small;  ///< White and outlined; the hero is yellow.
    static const Style highlight;                          ///< Yellow and outlined.
    static const Style heading, item, body, note;          ///< On cream; the note is brown.
    static const Style plain, caption;                     ///< On dark; the caption is pale.
};

inline constexpr Style Style::hero{96, Theme::highlight}, Style::title{68}, Style::button{52}, Style::label{40},
    Style::small{28}, Style::highlight{40, Theme::highlight};
inline constexpr Style Style::heading{52, Theme::ink, Ground::cream}, Style::item{40, Theme::ink, Ground::cream},
    Style::body{34, Theme::ink, Ground::cream}, Style::note{30, Theme::brown, Ground::cream};
inline constexpr Style Style::plain{34, Theme::white, Ground::dark}, Style::caption{30, Theme::pale, Ground::dark};
