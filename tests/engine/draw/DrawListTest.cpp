/*
 * Checks clipping, polygon filling and batch order by reading back the primitives, corners and
 * batch numbers that the drawing calls produce.
 */
#include "engine/draw/DrawList.h"

#include "engine/draw/Batcher.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawList, TheClipDropsHiddenShapesAndMarksCutOnes) {
    DrawList list;
    list.state.transform = Transform2D::From({100, 0}, 0, {2, 2});
    list.ClipTo({{0, 0}, {50, 50}});
    // Clip and boxes are both in local units. The box from 10 to 20 lies inside, 45 to 55 is cut
    // at 50, and 60 to 70 is dropped, which leaves two shapes of four corners.
    for (const float x : {10.0f, 45.0f, 60.0f}) list.Box({{x, 10}, {x + 10, 20}}, {});
    ASSERT_EQ(list.primitives().size(), 2);
    EXPECT_FALSE(list.primitives()[0].clipped);
    EXPECT_TRUE(list.primitives()[1].clipped);
    EXPECT_EQ(list.vertices().size(), 8);
}

TEST(DrawList, AConcavePolygonIsCoveredExactlyOnce) {
    DrawList list;
    const Vector2 notched[] = {{0, 0}, {0, 40}, {20, 10}, {40, 40}, {40, 0}, {20, 0}};
    list.Polygon(notched, {}, {1, {}});
    float area = 0;
    for (uint32_t i = 0; i < list.primitives()[0].vertexCount; i += 4) {
        const auto* corner = &list.vertices()[i];
        const Vector2 a = corner[1].position - corner[0].position, b = corner[2].position - corner[0].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    // The square has 1600 and the notch takes 600, so 1000 remains; pieces that overlapped would
    // add up to more.
    EXPECT_FLOAT_EQ(area, 40 * 40 - 40 * 30 / 2);
}

TEST(DrawList, BatchesMergeOnlyWhereTheOrderCannotShow) {
    Batcher batcher;
    batcher.Begin({{0, 0}, {1000, 1000}});
    const Rect left{{0, 0}, {100, 100}}, right{{500, 0}, {600, 100}};
    enum Kind { panel, label };
    EXPECT_EQ(batcher.Add(left, panel), 0);
    EXPECT_EQ(batcher.Add(left, label), 1);
    EXPECT_EQ(batcher.Add(right, panel), 0);
    EXPECT_EQ(batcher.Add(right, label), 1);
    // This panel covers the left label, so it cannot join batch 0 beneath it and opens a new one.
    EXPECT_EQ(batcher.Add(left, panel), 2);
}

}  // namespace
