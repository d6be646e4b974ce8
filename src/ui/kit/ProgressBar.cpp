/*
 * Draws a bar in layers, first easing the lag and laying a tall bar on its side, so that one
 * horizontal routine serves both shapes.
 */
#include "ui/kit/ProgressBar.h"

#include "engine/core/Time.h"

void ProgressBar::DrawBar(DrawList& list, const Rect& area, Fill face, float value, float lag) {
    list.Box(area, {.fill = Theme::track, .radii = Radii::full, .outline = {Theme::thinOutline, Theme::ink}});
    const Rect inside = Insets{Theme::thinOutline}.Inside(area);
    const float height = inside.size().y;
    // Never narrower than a disc, which a pill cannot be.
    const auto upTo = [&](float share) {
        // With 390 by 34 inside, a share of 0.5 ends 34 + 0.5 * 356 = 212 from the left.
        return Rect{inside.min, {Lerp(inside.min.x + height, inside.max.x, share), inside.max.y}};
    };
    if (lag > value) list.Box(upTo(lag), {.fill = Theme::lag, .radii = Radii::full});
    if (value <= 0) return;
    list.Box(upTo(value), {.fill = face, .radii = Radii::full});
    list.Box(Insets{height * 0.3f, height * 0.12f, height * 0.3f, height * 0.62f}.Inside(upTo(value)),
             {.fill = Theme::white.WithAlpha(0.35f), .radii = Radii::full});
}

void ProgressBar::Draw(DrawList& list, const Rect& area) {
    constexpr float lagRate = 3;  ///< Per second.
    // A rising value pulls the lag up at once; a falling one closes 5% of the gap in a frame of
    // 1/60 second.
    if (lagFollows) lag = std::max(current, Lerp(lag, current, lagRate * Time::unscaledDeltaTime()));

    Vector2 half = area.size() * 0.5f;
    const bool upright = half.y > half.x;
    // 44 by 300 becomes 300 by 44, and the quarter turn puts its left end at the bottom.
    if (upright) std::swap(half.x, half.y);
    list.state.transform = list.state.transform * Transform2D::From(area.center(), upright ? 90 : 0);
    DrawBar(list, {-half, half}, face.value_or(Theme::TonesOf(role).face()), current, lag);
}
