#pragma once

#include "engine/core/Math.h"
#include "ui/kit/Theme.h"

class DrawList;

/// The kit's drawings that keep no state. Those that move run on unscaled time.
namespace Ornaments {

/// The same scatter in every frame, 0..1, for things strewn about by index.
inline float Scatter(int index) {
    return Repeat(float(index) * 0.618f + 0.3f, 1);
}

/// Slowly turning, and fading outwards.
void Rays(DrawList& list, Vector2 center, float radius, Color color);
/// The arched band fills `area`; its tails hang out at both sides and below.
void Ribbon(DrawList& list, const Rect& area, Role role);
/// A straight band with a notch in each end.
void Banner(DrawList& list, const Rect& area, Role role);
/// A puffy cloud standing on `foot`, `size` wide on either side of it.
void Cloud(DrawList& list, Vector2 foot, float size, Color color);
/// A shop's red and white scallops.
void Awning(DrawList& list, const Rect& area);
/// A white speech bubble whose point touches the bottom edge of `area`, or the top one, at `pointX`.
void Bubble(DrawList& list, const Rect& area, float pointX, bool pointsUp);
inline constexpr float bubblePoint = 28;  ///< How much of the area's height the point takes.
/// A glove that taps the origin once a second, from below and from the right.
void TappingHand(DrawList& list, float size);
/// A ring that swells and fades around `area`.
void FocusRing(DrawList& list, const Rect& area, float radius);
/// A red disc in a white ring.
void Badge(DrawList& list, const Rect& area);
/// Dots that chase each other round.
void Spinner(DrawList& list, const Rect& area);
void Knob(DrawList& list, Vector2 center, float radius, Role role);

}  // namespace Ornaments
