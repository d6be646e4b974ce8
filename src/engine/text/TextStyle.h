#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"

#include <vector>

enum class TextAlign { left, center, right };
enum class TextVAlign { top, middle, bottom };

enum class TextFit {
    overflow,        ///< Keeps its size and breaks only at line feeds.
    wrap,            ///< Wraps at full size; shrinks only if the lines are too tall or a word too wide for the box.
    shrink,          ///< Breaks only at line feeds, and shrinks to fit.
    shrinkThenWrap,  ///< Shrinks to fit; if the minimum size is not enough, wraps as large as the box allows.
};

/// All that decides where the glyphs go.
struct TextStyle {
    float size = 40;     ///< Of the em, in the box's units.
    float minSize = 28;  ///< Shrinking stops here.
    TextAlign align = TextAlign::center;
    TextVAlign verticalAlign = TextVAlign::middle;
    TextFit fit = TextFit::shrinkThenWrap;
    float lineHeight = 1.2f;      ///< Ems.
    bool literal = false;         ///< Shows tags as they are written, for whatever a player typed.
    std::vector<Sprite> sprites;  ///< What `<sprite=N>` stands for.

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is coloured. Changing it needs no new layout.
struct TextPaint {
    Color color;  ///< Where no tag gives one. Its alpha fades everything: tags, icons and outline.
    Color outlineColor = Color::Hex(0x23204A);
    float outline = 0;  ///< Ems outside the glyph, at most 0.14.
    float shadow = 0;   ///< Ems by which a copy of the outline is dropped.
    /// Plain text stands on a light ground, where tags' white would vanish and their yellow glare. With this set,
    /// white means `color`, and other colours are darkened until they read.
    bool onLight = false;

    bool operator==(const TextPaint&) const = default;
};
