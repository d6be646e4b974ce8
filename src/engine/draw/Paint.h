#pragma once

#include "engine/core/Color.h"

/// One colour, or a gradient from the top of a shape to its bottom.
struct Fill {
    Color top, bottom;

    constexpr Fill(Color color = {}) : top(color), bottom(color) {}
    constexpr Fill(Color top, Color bottom) : top(top), bottom(bottom) {}
    static constexpr Fill None() { return Color{1, 1, 1, 0}; }

    constexpr bool operator==(const Fill&) const = default;
};

struct Outline {
    float width = 0;
    Color color;

    constexpr bool operator==(const Outline&) const = default;
};

/// Corner radii. Each is cut down to half the shorter side, so `Radii::full` makes pills and circles.
struct Radii {
    static constexpr float full = 1e6f;

    float topLeft, topRight, bottomRight, bottomLeft;

    constexpr Radii(float all = 0) : Radii(all, all, all, all) {}
    constexpr Radii(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    constexpr bool operator==(const Radii&) const = default;
};

struct BoxStyle {
    Fill fill;
    Radii radii;
    Outline outline;     ///< Inside the box.
    float softness = 0;  ///< The edge fades from this far inside to this far outside: shadows and glows.

    constexpr bool operator==(const BoxStyle&) const = default;
};

/// A slice of a disc or of a ring.
struct SectorStyle {
    float startDegrees = 0;    ///< Clockwise from twelve o'clock.
    float sweepDegrees = 360;  ///< Clockwise; may be negative.
    float innerRadius = 0;
    Color inner, outer;  ///< A gradient along the radius.
    Outline outline;     ///< Inside the slice.
};
