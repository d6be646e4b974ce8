#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Loops of every size, one right after another, each with a context of its own: a helper that came late to one loop
// must not take rounds of the next with the old one's work.
TEST(WorkersTest, EveryRoundOfEveryLoopRunsOnceWithItsOwnWork) {
    Workers workers(3);
    for (size_t loop = 0; loop < 300; ++loop) {
        const size_t count = loop % 7 == 0 ? 0 : loop * 37 % 1500;
        std::vector<std::atomic<int>> runs(count);
        std::atomic<size_t> total = 0;
        auto round = [&, loop](size_t i) {
            runs[i].fetch_add(1);
            total.fetch_add(loop);
        };
        workers.ForEach(count, 1 + loop % 20, round);
        for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << "round " << i << " of loop " << loop;
        EXPECT_EQ(total.load(), count * loop);
    }
}

TEST(WorkersTest, WithoutHelpersTheCallerRunsEveryRoundInOrder) {
    Workers workers(0);
    std::vector<size_t> order;
    auto round = [&](size_t i) { order.push_back(i); };
    workers.ForEach(100, 8, round);
    std::vector<size_t> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

}  // namespace
