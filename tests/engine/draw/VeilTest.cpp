/*
 * Builds up a draw list step by step and asks the veil how much of the town shows through and
 * whether the first circle is hidden.
 */
#include "engine/draw/Veil.h"

#include <gtest/gtest.h>

namespace {

const Rect screen{{0, 0}, {540, 960}}, beyond{{-2, -2}, {542, 962}};

bool HidesFirst(const DrawList& list) {
    return Veil(list, screen).Hides(0, list.primitives()[0].bounds);
}

TEST(Veil, BackdropsDimTheTownAndOnlyOpaqueShapesHideWhatIsUnderThem) {
    DrawList list;
    list.ClipTo(screen);
    list.Circle({270, 480}, 10, Color{});
    list.Box(beyond, {.fill = Color{0, 0, 0, 0.5f}});
    list.Box(beyond, {.fill = Color{0, 0, 0, 0.5f}});
    list.Box({{0, 0}, {200, 960}}, {.fill = Color{}});
    // Two half-transparent boxes let 0.5 * 0.5 = 0.25 through. The opaque strip ends at x 200,
    // short of the circle, which starts at 260.
    EXPECT_NEAR(Veil(list, screen).showsThrough(), 0.25f, 0.01f);
    EXPECT_FALSE(HidesFirst(list));

    {
        const DrawList::Scope scope(list);
        // The clip ends at y 470, where the circle begins, so the opaque box does not reach it.
        list.ClipTo({{0, 0}, {540, 470}});
        list.Box(beyond, {.fill = Color{}});
    }
    EXPECT_FALSE(HidesFirst(list));

    list.Box({{20, 100}, {520, 860}}, {.fill = Color{}, .radii = 28});
    EXPECT_TRUE(HidesFirst(list));
    EXPECT_GT(Veil(list, screen).showsThrough(), 0);

    list.Box(beyond, {.fill = Color{}});
    list.Circle({270, 480}, 10, Color{});
    const Veil page(list, screen);
    EXPECT_EQ(page.showsThrough(), 0);
    EXPECT_FALSE(page.Hides(list.primitives().size() - 1, list.primitives().back().bounds));
}

}  // namespace
