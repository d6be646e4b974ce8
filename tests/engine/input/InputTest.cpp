/*
 * Feeds a whole burst of touch events at once and checks how they are spread over the following
 * frames.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

TEST(InputTest, AClickShorterThanAFrameShowsEveryPhase) {
    Input input;
    input.FeedTouch(0, TouchPhase::began, {1, 1});
    input.FeedTouch(0, TouchPhase::moved, {2, 1});
    input.FeedTouch(0, TouchPhase::moved, {4, 1});
    input.FeedTouch(0, TouchPhase::ended, {4, 1});
    input.FeedTouch(0, TouchPhase::began, {9, 9});

    using enum TouchPhase;
    // The two moves merge into one frame with a travel of 4 - 1 = 3, while each other phase gets
    // its own frame.
    const std::pair<TouchPhase, float> frames[] = {{began, 0}, {moved, 3}, {ended, 0}, {began, 0}, {stationary, 0}};
    for (const auto& [phase, travel] : frames) {
        input.BeginFrame();
        ASSERT_EQ(input.touches().size(), 1u);
        EXPECT_EQ(input.touches()[0].phase, phase);
        EXPECT_EQ(input.touches()[0].delta.x, travel);
    }
}
