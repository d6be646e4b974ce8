/*
 * Paints a strip of town that seems to slide by without end, and sets the patrol icon in front of
 * it. No position is stored: each draw works out the distance from the clock and the speed, and
 * one helper repeats every kind of thing along its row. The layers move at different fractions of
 * that distance, which gives the depth.
 */
#include "features/patrol/PatrolScene.h"

#include "engine/core/Time.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float roadHeight = 64, vergeHeight = 30;

/// Calls `draw` with the x and the running number of each thing in an endless row that has moved on by `travelled`.
void DrawRow(const Rect& area, double travelled, float spacing, auto draw) {
    const int first = int(travelled / spacing);
    // Starts one place left of the edge and stops one spacing past the right, so things wider than
    // a point don't pop in or out. With 500 travelled and a spacing of 230 the first x is 230 -
    // 500 = -270 from the edge. The number passed on is one higher than `index`, so it starts at 0
    // rather than -1 and can pick from an array by remainder. `spacing` must be above 0.
    for (int index = first - 1;; ++index) {
        // Subtracted in double and only then narrowed, since a large distance in float would make
        // the row jerk.
        const float x = area.min.x + float(index * double(spacing) - travelled);
        if (x > area.max.x + spacing) return;
        draw(x, index + 1);
    }
}

// Painted from back to front, so the order matters: the verge hides the lower part of the hills,
// and the road covers all but the top 30 units of the verge.
void DrawTown(DrawList& list, const Rect& area, double travelled) {
    const Theme::Tones grass = Theme::TonesOf(Role::confirm);
    const float road = area.min.y + roadHeight, verge = road + vergeHeight;
    list.Box(area, {.fill = Theme::sky, .radii = Theme::rowRadius});
    DrawRow(area, travelled * 0.15, 330, [&](float x, int index) {
        const float y = area.max.y - 60 - float(index % 2) * 40;
        list.Box({{x - 70, y - 20}, {x + 70, y + 20}}, {.fill = Theme::white, .radii = Radii::full});
        list.Box({{x - 38, y - 16}, {x + 28, y + 44}}, {.fill = Theme::white, .radii = Radii::full});
    });
    DrawRow(area, travelled * 0.3, 380, [&](float x, int) {
        list.Box({{x - 260, verge - 440}, {x + 260, verge + 80}},
                 {.fill = grass.top.Mixed(Theme::white, 0.4f), .radii = Radii::full});
    });
    list.Box({area.min, {area.max.x, verge}}, {.fill = grass.face()});
    DrawRow(area, travelled * 0.6, 230, [&](float x, int index) {
        constexpr const char* houses[] = {"home", "building", "shop"};
        list.Image(Sprite::Named(houses[index % std::size(houses)]), {{x - 70, verge - 22}, {x + 70, verge + 118}});
    });
    list.Box({area.min, {area.max.x, road}}, {.fill = Theme::track});
    DrawRow(area, travelled, 130, [&](float x, int) {
        list.Box({{x, area.min.y + 20}, {x + 64, area.min.y + 28}}, {.fill = Theme::cream, .radii = Radii::full});
    });
}

}  // namespace

Widget AddPatrolScene(Widget column, float speed) {
    Widget scene = column.Box("Scene").Height(330).Clipped(Theme::rowRadius);
    scene.Draw([speed](DrawList& list, const Rect& area) { DrawTown(list, area, Time::unscaledTime() * speed); });
    scene.Icon("patrol", 230).Bottom(2).X(-40).Animated(Motion::breathe);
    return scene;
}
