/*
 * Tests how texts that would cover each other are moved apart. Items go in with a natural
 * rectangle and a shift; arranging them rewrites the shift and tells which are kept. The helpers
 * then rebuild the final rectangles, to be checked against the screen, the blocked areas and one
 * another.
 */
#include "engine/render/TextSpread.h"

#include <gtest/gtest.h>

namespace {

using Item = TextSpread::Item;

Rect Box(Vector2 center, Vector2 size = {60, 30}) {
    return {center - size / 2.0f, center + size / 2.0f};
}

Rect Placed(const Item& item) {
    return {item.natural.min + item.shift, item.natural.max + item.shift};
}

bool Within(const Rect& rect, const Rect& area) {
    return area.Contains(rect.min) && area.Contains(rect.max);
}

const Rect screen{{0, 0}, {540, 960}};

TEST(TextSpread, ABurstAtOnePointFansOutInsideTheScreenAndOffTheHud) {
    const Rect topBar{{0, 860}, {540, 960}}, slots{{100, 0}, {440, 150}};
    std::vector<Item> items;
    // A burst at the top edge, half under the bar and half off the screen.
    for (int i = 0; i < 12; ++i) items.push_back({Box({520, 900}), {}, false});
    for (int i = 0; i < 12; ++i) items.push_back({Box({270, 120}), {}, false});
    TextSpread::Arrange(items, screen, std::vector{topBar, slots});
    for (size_t i = 0; i < items.size(); ++i) {
        ASSERT_TRUE(items[i].kept) << i;
        const Rect rect = Placed(items[i]);
        EXPECT_TRUE(Within(rect, screen)) << i;
        EXPECT_FALSE(rect.Overlaps(topBar) || rect.Overlaps(slots)) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(rect.Overlaps(Placed(items[j]))) << i << " and " << j;
        // 960 / 3 + 60 allows 380 units, so a text may not end up just anywhere there is room.
        EXPECT_LT(glm::distance(rect.center(), items[i].natural.center()), screen.size().y / 3 + 60) << i;
    }
}

TEST(TextSpread, ASpotThatStaysClearIsKeptAndOneWithNoRoomIsLeftOut) {
    // Boxes are 30 high, so a shift of 40 leaves a gap of 10 and both texts fit.
    std::vector<Item> items{{Box({100, 100}), {0, 40}, true}, {Box({100, 100}), {}, false}};
    TextSpread::Arrange(items, screen, {});
    EXPECT_EQ(items[0].shift, Vector2(0, 40)) << "it does not jump back to where it began";
    EXPECT_TRUE(items[1].kept);
    EXPECT_EQ(items[1].shift, Vector2()) << "the spot it left is free";

    std::vector<Item> crowded{{Box({30, 20}), {}, false}, {Box({30, 20}), {}, false}};
    // An area of 70 x 40 holds one box of 60 x 30, but not two side by side or stacked; the
    // earlier item gets it.
    TextSpread::Arrange(crowded, {{0, 0}, {70, 40}}, {});
    EXPECT_TRUE(crowded[0].kept);
    EXPECT_FALSE(crowded[1].kept);
}

}  // namespace
