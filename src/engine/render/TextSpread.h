#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

/// Keeps floating texts apart and inside the clear part of the screen. Each keeps the spot it had in the last frame
/// while that stays clear, and otherwise takes the free spot nearest to where it belongs; one that finds no room is
/// left out until there is some. Pixels.
struct TextSpread {
    struct Item {
        Rect natural;   ///< Where it would stand of itself.
        Vector2 shift;  ///< From there: the last frame's, replaced by this frame's.
        bool kept;      ///< It had a spot in the last frame: on return, whether it has one now.
    };

    /// Places the items in order, so those before keep their spots.
    static void Arrange(std::span<Item> items, const Rect& area, std::span<const Rect> keepOut);
    /// The same with room for the spots taken, which is kept for the next frame.
    static void Arrange(std::span<Item> items, const Rect& area, std::span<const Rect> keepOut,
                        std::vector<Rect>& taken);

    static constexpr float gap = 3;  ///< Between any two texts.
};
