/*
 * Draws the wheel in code and puts its nodes together. The slices and cards belong to the disc,
 * which carries the `MenuFortuneWheel` component and turns, while the stand, rim, hub and pointer
 * belong to the area around it and stay still. `Heading` places both the cards and the painted
 * slices, so the two line up.
 */
#include "features/fortune/MenuFortuneWheel.h"

#include "engine/core/Time.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float rim = 48, cardSize = 150;
// Measured on the whole area, not on the disc inside the rim: at a width of 940 the cards sit 470
// * 0.66, about 310, from the centre.
constexpr float cardOrbit = 0.66f;  ///< Of the radius.
constexpr int bulbs = 20;

/// `degrees` clockwise from the top.
Vector2 Heading(float degrees) {
    // Sine goes first because the angle starts at the top: 0 gives {0, 1} and 90 gives {1, 0}.
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

void DrawRim(DrawList& list, const Rect& area) {
    const float radius = area.size().x / 2;
    Plate gold = Plate::Of(Role::primary).Rounded();
    gold.gloss = false;
    gold.Draw(list, area);
    // Even and odd bulbs swap colours every 0.4 seconds. The number of bulbs is even, so no two
    // neighbours match where the ring closes.
    const bool blink = std::fmod(Time::unscaledTime(), 0.8) < 0.4;
    for (int bulb = 0; bulb < bulbs; ++bulb) {
        const Color color = (bulb % 2 == 0) == blink ? Theme::white : Theme::TonesOf(Role::danger).bottom;
        const Vector2 at = area.center() + Heading(360.0f * float(bulb) / bulbs) * (radius - rim * 0.62f);
        list.Circle(at, 12, color, {3, Theme::TonesOf(Role::primary).lip});
    }
}

void DrawSlices(DrawList& list, const Rect& area) {
    constexpr float angle = MenuFortuneWheel::sliceAngle;
    const float radius = area.size().x / 2;
    for (int id = 0; id < MenuFortuneWheel::sliceMaxCount; ++id) {
        // Slice 0 has its own colour, which also parts slices 9 and 1, both cream.
        const Color color = id == 0 ? Theme::highlight : id % 2 == 0 ? Theme::TonesOf(Role::info).bottom : Theme::cream;
        // Starts half a slice early, so that the middle of the slice lies on its heading: slice 0
        // runs from -18 to 18 degrees.
        list.Sector(area.center(), radius,
                    {angle * (float(id) - 0.5f), angle, 0, color.Mixed(Theme::white, 0.25f), color});
    }
    // A second pass, since a line drawn along with its slice would be partly covered by the next
    // one.
    for (int id = 0; id < MenuFortuneWheel::sliceMaxCount; ++id) {
        list.Line(area.center(), area.center() + Heading(angle * (float(id) + 0.5f)) * radius, Theme::thinOutline,
                  Theme::ink);
    }
    list.Circle(area.center(), radius + Theme::outline, Fill::None(), {Theme::outline + 1, Theme::ink});
}

/// A pin whose head is at the middle of `area`, and whose point hangs below it.
void DrawPointer(DrawList& list, const Rect& area) {
    const float radius = area.size().x / 2;
    // The first point is the tip. The other 25 go round the head in steps of 9.6 degrees, from
    // -115 to about 115, and the gap left at the bottom runs down to the tip.
    std::array<Vector2, 26> outline{area.center() - Vector2{0, radius * 2.3f}};
    for (size_t i = 1; i < outline.size(); ++i)
        outline[i] = area.center() + Heading(float(i - 1) * 9.6f - 115) * radius;
    list.Polygon(outline, Theme::TonesOf(Role::danger).face(), {Theme::outline, Theme::ink});
    list.Circle(area.center(), radius * 0.38f, Theme::white, {Theme::thinOutline, Theme::ink});
}

}  // namespace

MenuFortuneWheel& MenuFortuneWheel::Build(Widget area) {
    area.Panel(Plate::Of(Role::info), "Post").Size(150, 160).Pin({0.5f, 0}, {0, -10});
    area.Panel(Plate::Of(Role::info, 70).Rounded(), "Foot").Size(460, 70).Pin({0.5f, 0}, {0, -80});
    area.Draw(DrawRim, "Rim");
    Widget disc = area.Draw(DrawSlices, "Disc").Fill(rim + Theme::lip);
    // Added to the disc because `Pose` rotates the component's own node, and the cards ride along
    // as its children.
    auto& wheel = disc.Add<MenuFortuneWheel>();
    for (int id = 0; id < sliceMaxCount; ++id) {
        const Vector2 at = Heading(sliceAngle * float(id)) * area.rect().size().x / 2.0f * cardOrbit;
        Widget holder = disc.Box(fmt::format("Slice{}", id)).Size(cardSize).At(at.x, at.y);
        Widget card = holder.Box("Reward"), mark = holder.Panel(Plate::veil.Rounded(cardSize * 0.18f), "Won");
        mark.Icon("tick", 110);
        // All three nodes must be set before `PrepareWheel`, which draws into the card and
        // refreshes the mark.
        wheel.slices[id] = {.sliceID = id, .holder = holder, .rewardTransform = card, .imgMark = mark};
    }
    area.Panel(Plate::Of(Role::primary).Rounded(), "Hub").Size(190).Icon("timed", 130).At(0, 8);
    wheel.pointer = area.Draw(DrawPointer, "Pointer").Size(100).Pin({0.5f, 1}, {0, 20});
    return wheel;
}
