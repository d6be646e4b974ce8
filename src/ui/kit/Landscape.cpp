/*
 * Paints a landscape from back to front, so that each layer hides the foot of the one behind it.
 * `Across` repeats every kind of thing from the middle outwards, and `Scatter` varies it by index,
 * so nothing is stored and only the clouds move.
 */
#include "ui/kit/Landscape.h"

#include "engine/core/Time.h"
#include "ui/kit/Ornaments.h"
#include "ui/kit/Theme.h"

namespace {

constexpr Color farHill = Color::Hex(0xA6DDD0), nearHill = Color::Hex(0x86D08C), tuft = Color::Hex(0x58AE3C);
constexpr Fill meadow{Color::Hex(0x9BE25C), Color::Hex(0x5FBE3F)};
constexpr Color road = Color::Hex(0x7C7CA8);

/// Calls `draw(index, x)` for places `pitch` apart that cover the area, counted from its middle.
template <class Draw>
void Across(const Rect& area, float pitch, Draw draw) {
    // Truncating and adding one puts the outermost places past the edges: a width of 1080 at a
    // pitch of 480 gives 2, so places run from -960 to 960.
    const int reach = int(area.size().x / pitch / 2) + 1;
    for (int i = -reach; i <= reach; ++i) draw(i, area.center().x + float(i) * pitch);
}

}  // namespace

void Landscape::Draw(DrawList& list, const Rect& area) {
    const float horizon = area.min.y + groundHeight;
    Across(area, 460, [&](int i, float x) {
        // The index shifts the phase, so that neighbouring clouds do not drift in step.
        const float drift = 40 * std::sin(float(Time::unscaledTime()) * 0.3f + float(i));
        Ornaments::Cloud(list, {x + drift, horizon + 380 + 480 * Ornaments::Scatter(i * 2)},
                         90 + 50 * Ornaments::Scatter(i + 5), Theme::white);
    });
    Across(area, 620, [&](int i, float x) {
        list.Circle({x + 200, horizon - 220 + 120 * Ornaments::Scatter(i)}, 470, farHill);
    });
    Across(area, 480, [&](int i, float x) {
        // At its lowest a hill is still 255 to either side at the horizon, more than half the
        // pitch, so no gap opens between neighbours.
        list.Circle({x, horizon - 240 + 70 * Ornaments::Scatter(i + 2)}, 350, nearHill);
    });

    constexpr Outline edge{8, Theme::ink};
    list.Box({area.min - edge.width, {area.max.x, horizon}}, {.fill = meadow, .outline = edge});
    const float roadMiddle = horizon - 136;
    list.Box({{area.min.x, roadMiddle - 52}, {area.max.x, roadMiddle + 52}}, {.fill = road, .outline = edge});
    Across(area, 150, [&](int i, float x) {
        list.Line({x - 34, roadMiddle}, {x + 34, roadMiddle}, 10, Theme::cream);
        // Odd indices, negative ones too, stand 200 higher, which makes two rows.
        const Vector2 root{x + 50 * Ornaments::Scatter(i * 3),
                           area.min.y + 100 + (i % 2 ? 200 : 0) + 40 * Ornaments::Scatter(i)};
        for (const float lean : {-14.0f, 0.0f, 14.0f}) list.Line(root, root + Vector2{lean, 24}, 7, tuft);
    });
}
