/*
 * Draws ornaments straight into a draw list from nothing but their arguments and the clock. The
 * moving ones take their phase from `Cycle`, so two of a kind run in step, and each is shaped so
 * that the jump from 1 back to 0 does not show. Shapes are painted back to front, and several rely
 * on a later one covering part of an earlier one.
 */
#include "ui/kit/Ornaments.h"

#include "engine/anim/Easing.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/Plate.h"

namespace Ornaments {
namespace {

constexpr Outline inkEdge{Theme::outline, Theme::ink};

/// 0..1, over and over.
float Cycle(double seconds) {
    // The remainder is taken in double precision, so the movement stays smooth however long the
    // clock has run.
    return float(std::fmod(Time::unscaledTime(), seconds) / seconds);
}

}  // namespace

// The three shapes overlap, so a translucent colour would show where they meet.
void Cloud(DrawList& list, Vector2 foot, float size, Color color) {
    list.Box({foot - Vector2{size, 0}, foot + Vector2{size, size * 0.5f}}, {.fill = color, .radii = Radii::full});
    list.Circle(foot + Vector2{-0.35f, 0.5f} * size, size * 0.38f, color);
    list.Circle(foot + Vector2{0.2f, 0.56f} * size, size * 0.5f, color);
}

void Rays(DrawList& list, Vector2 center, float radius, Color color) {
    constexpr int count = 14;
    constexpr float pitch = 360.0f / count, degreesPerSecond = 12;
    // Turns by one pitch, 25.7 degrees in 2.14 seconds, and starts again. After one pitch each ray
    // stands where its neighbour was, so the restart cannot be seen.
    const float turn = Cycle(pitch / degreesPerSecond) * pitch;
    for (int i = 0; i < count; ++i) {
        list.Sector(center, radius,
                    {.startDegrees = turn + float(i) * pitch,
                     .sweepDegrees = pitch / 2,
                     .inner = color,
                     .outer = color.WithAlpha(0)});
    }
}

void Ribbon(DrawList& list, const Rect& area, Role role) {
    const Theme::Tones tones = Theme::TonesOf(role);
    const float unit = area.size().y / Theme::ribbonHeight, arch = 16 * unit;
    // The curve adds up to one `arch` in the middle. Starting half an arch low therefore leaves
    // the ends that much below the area's edges and the middle that much above.
    const float top = area.max.y - arch / 2, bottom = area.min.y - arch / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? area.min.x : area.max.x, low = bottom - 30 * unit, high = top - 35 * unit;
        // `out` counts outwards from the band's end, so the same points serve both tails. Negative
        // values reach under the band, which is drawn later and covers them.
        const auto at = [&](float out, float y) { return Vector2{edge + side * out * unit, y}; };
        list.Polygon(std::array{at(-50, high), at(72, high), at(38, (low + high) / 2), at(72, low), at(-50, low)},
                     {tones.bottom, tones.lip}, inkEdge);
        // The dark fold between the band's lower edge and the tail behind it.
        list.Polygon(std::array{at(0, bottom), at(-50, low), at(-50, bottom + arch)},
                     tones.lip.Mixed(Theme::ink, 0.45f), inkEdge);
    }

    constexpr int steps = 13;
    const auto arc = [&](float y, float inset, auto out) {
        for (int i = 0; i < steps; ++i) {
            const float t = float(i) / (steps - 1);
            *out++ = {Lerp(area.min.x + inset, area.max.x - inset, t), y + arch * 4 * t * (1 - t)};
        }
    };
    std::array<Vector2, 2 * steps> band;
    std::array<Vector2, steps> line;
    arc(top, 0, band.begin());
    // Filled from the back, so the lower edge runs from right to left and carries on where the
    // upper edge ended. In the same direction as the first, the polygon would cross itself.
    arc(bottom, 0, band.rbegin());
    list.Polygon(band, tones.face());
    arc(bottom + 8 * unit, 5 * unit, line.begin());
    list.Polyline(line, 11 * unit, tones.bottom.Mixed(tones.lip, 0.6f));
    arc(top - 17 * unit, 22 * unit, line.begin());
    list.Polyline(line, 6 * unit, tones.top.Mixed(Theme::white, 0.4f));
    // The outline comes last, to lie over the ends of both stripes.
    list.Polyline(band, inkEdge.width, inkEdge.color, true);
}

void Banner(DrawList& list, const Rect& area, Role role) {
    const Theme::Tones tones = Theme::TonesOf(role);
    // Half an outline inwards, so that the stroke stays within the area.
    const auto [min, max] = Insets{Theme::outline / 2}.Inside(area);
    const float notch = area.size().y * 0.32f, middle = area.center().y;
    list.Polygon(
        std::array<Vector2, 6>{
            {min, {max.x, min.y}, {max.x - notch, middle}, max, {min.x, max.y}, {min.x + notch, middle}}},
        {tones.bottom, tones.lip}, inkEdge);
    list.Line({min.x + notch, max.y - 13}, {max.x - notch, max.y - 13}, 5, Theme::white.WithAlpha(0.3f));
}

void Awning(DrawList& list, const Rect& area) {
    constexpr float stripe = 120;
    // There is always a flap in the middle, and the count is rounded up to cover the width: 1080
    // takes 4 on either side, 1100 takes 5 and hangs over.
    const int half = int(std::ceil((area.size().x / stripe - 1) / 2));
    const Radii scallop{0, 0, Radii::full, Radii::full};
    const Vector2 drop{0, Theme::shadowDrop};
    for (int i = -half; i <= half; ++i) {
        // Neighbours overlap by one outline, so they share a single dark line.
        const float x = area.center().x + float(i) * stripe, reach = (stripe + Theme::outline) / 2;
        const Rect flap{{x - reach, area.min.y}, {x + reach, area.max.y}};
        list.Box({flap.min - drop, flap.max - drop}, {.fill = Theme::shadow, .radii = scallop});
        const Fill cloth = i % 2 == 0 ? Theme::TonesOf(Role::danger).face() : Fill{Theme::white, Theme::well};
        list.Box(flap, {.fill = cloth, .radii = scallop, .outline = inkEdge});
    }
}

void Bubble(DrawList& list, const Rect& area, float pointX, bool pointsUp) {
    const Rect box = Insets{0, pointsUp ? bubblePoint : 0, 0, pointsUp ? 0 : bubblePoint}.Inside(area);
    Plate{.face = Theme::white, .outline = Theme::outline, .shadow = true}.Draw(list, box);

    const float inward = pointsUp ? -1 : 1, edge = (pointsUp ? box.max.y : box.min.y) + inward * Theme::outline / 2;
    // Keeps the point 56 away from the corners. In a box narrower than 112 the upper limit would
    // fall below the lower one, which `std::clamp` does not allow, so both become the lower.
    const float x = std::clamp(pointX, box.min.x + 56, std::max(box.max.x - 56, box.min.x + 56));
    const Vector2 tip{x, pointsUp ? area.max.y : area.min.y};
    const float seam = edge + inward * Theme::outline;
    // The white triangle reaches inside the box to wipe out the outline between the point's sides.
    // The line drawn next is left open, so the gap stays.
    list.Polygon(std::array<Vector2, 3>{{{x - 32, seam}, tip, {x + 32, seam}}}, Theme::white);
    list.Polyline(std::array<Vector2, 3>{{{x - 28, edge}, tip, {x + 28, edge}}}, inkEdge.width, inkEdge.color);
}

void TappingHand(DrawList& list, float size) {
    constexpr float touchAt = 0.3f;
    const Vector2 fingertip{0.41f, 0.94f};  ///< In the icon.
    const float t = Cycle(1), ripple = InverseLerp(touchAt, 0.9f, t);
    if (ripple > 0) {
        list.Circle({}, size * Lerp(0.1f, 0.38f, Ease::Out(ripple)), Fill::None(),
                    {Theme::outline + 2, Theme::white.WithAlpha(1 - ripple * ripple)});
    }
    // 1 is fully lifted. The hand touches at 0.3, lifts again from 0.45 and is back at 1 when the
    // second ends, where the next begins.
    const float lifted = t < touchAt ? 1 - Ease::In(t / touchAt) : Ease::InOut(InverseLerp(0.45f, 1, t));
    const DrawList::Scope scope(list);
    list.state.transform = list.state.transform *
                           Transform2D::From(Vector2{0.1f, -0.12f} * size * lifted, 32, Vector2{0.94f + 0.1f * lifted});
    // Puts the fingertip on the origin, so the tilt and the scaling leave it in place.
    list.Image(Sprite::Named("hand"), {-fingertip * size, (1.0f - fingertip) * size});
}

void FocusRing(DrawList& list, const Rect& area, float radius) {
    // The ring grows from 10 to 28 outside the area and is fully clear by then, which hides its
    // jump back.
    const float t = Cycle(1), reach = 10 + 18 * Ease::Out(t);
    list.Box(Insets{-reach}.Inside(area), {.fill = Fill::None(),
                                           .radii = radius + reach,
                                           .outline = {Theme::outline, Theme::white.WithAlpha(0.8f * (1 - t * t))}});
}

void Badge(DrawList& list, const Rect& area) {
    list.Box(area, {.fill = Theme::white, .radii = Radii::full, .outline = {Theme::thinOutline, Theme::ink}});
    // The extra 3.5 is the width of the white ring that stays visible.
    list.Box(Insets{Theme::thinOutline + 3.5f}.Inside(area),
             {.fill = Theme::TonesOf(Role::danger).face(), .radii = Radii::full});
}

void Spinner(DrawList& list, const Rect& area) {
    constexpr int dots = 8;
    const float radius = area.size().y / 2;
    for (int i = 0; i < dots; ++i) {
        // A dot is largest when the cycle reaches its share, then shrinks until its next turn. At
        // 0.25 dot 2 has 1, dot 1 behind it 0.875 and dot 3 ahead 0.125.
        const float share = float(i) / dots, fresh = 1 - Repeat(Cycle(1) - share, 1);
        const Vector2 direction{std::sin(share * 2 * pi), std::cos(share * 2 * pi)};
        list.Circle(area.center() + direction * radius * 0.76f, radius * Lerp(0.13f, 0.25f, fresh),
                    Theme::white.Mixed(Theme::highlight, fresh), {4, Theme::ink});
    }
}

void Knob(DrawList& list, Vector2 center, float radius, Role role) {
    // A height of 0 picks the thin lip and outline whatever the radius; `Rounded` replaces the
    // corners that come with it.
    Plate::Of(role, 0).Rounded().Draw(list, {center - radius, center + radius});
}

}  // namespace Ornaments
