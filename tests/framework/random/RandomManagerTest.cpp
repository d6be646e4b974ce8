/*
 * Tests chances drawn from a bag, which holds a fixed number of hits, and seeded random streams.
 * The bag's seed and position live in the saved data, so the tests steer it by writing there and
 * calling `InitChance` again.
 */
#include "framework/random/RandomManager.h"

#include "support/SavedGameTest.h"

#include <set>

namespace {

class Chances : public SavedGameTest {
protected:
    static constexpr ChanceType bag = ChanceType::frost;

    Chances() {
        Boot();
        Node::Create("Random").Add<RandomManager>();
    }

    /// Which of the next `draws` draws are true.
    static std::vector<int> Hits(int draws) {
        std::vector<int> hits;
        for (int i = 0; i < draws; ++i) {
            if (RandomManager::GetChance(bag)) hits.push_back(i);
        }
        return hits;
    }

    static int& position() { return DataRandom::data->chances_tried[bag]; }
    static int& seed() { return DataRandom::data->chances_seed[bag]; }
};

TEST_F(Chances, EveryBagMeetsItsPercentExactly) {
    // A percent that does not come out whole is cut, as 2.5 gives 2 hits in 100, and 150 is held
    // at 100. The second hundred comes from the refilled bag.
    for (const auto& [percent, hits] :
         {std::pair{0.0f, 0u}, {2.5f, 2u}, {15, 15u}, {33, 33u}, {99, 99u}, {150, 100u}}) {
        RandomManager::InitChance(bag, percent);
        EXPECT_EQ(Hits(100).size(), hits) << percent;
        EXPECT_EQ(Hits(100).size(), hits) << percent << ", renewed";
    }
    RandomManager::InitChance(bag, 20);
    EXPECT_EQ(Hits(15), (std::vector{4, 9, 14}));
}

TEST_F(Chances, ABagIsRebuiltFromItsSavedSeedAndPosition) {
    RandomManager::InitChance(bag, 30);
    // One draw short of the full hundred, so the bag is not yet renewed and rewinding the position
    // is enough to replay it.
    const std::vector<int> first = Hits(99);
    position() = 0;
    RandomManager::InitChance(bag, 30);
    EXPECT_EQ(Hits(99), first);

    RandomManager::InitChance(bag, 0.5f);
    // Draw 0 takes position 99, so draw 100 takes position 199, the last of the longer bag.
    EXPECT_EQ(Hits(101), std::vector{100}) << "the last of 200, counted from position 99";
    EXPECT_NE(seed(), 0);

    // A percent of 0 leaves the saved position alone, while a bag of 100 cannot hold position 150
    // and starts over.
    position() = 150;
    RandomManager::InitChance(bag, 0);
    EXPECT_TRUE(Hits(5).empty());
    EXPECT_EQ(position(), 150);
    RandomManager::InitChance(bag, 30);
    EXPECT_EQ(position(), 0);
}

TEST_F(Chances, ADrawThatRoundsUpToTheLengthStaysInTheBag) {
    seed() = 48308;  // One of the draws that fill this bag rounds to 100.
    RandomManager::InitChance(bag, 99);
    EXPECT_EQ(Hits(100).size(), 99u);
}

TEST_F(Chances, StreamsRepeatForASeedAndNeverReachAWholeMaximum) {
    RandomManager::InitRandom(RandomType::rewards, 7);
    RandomManager::InitRandom(RandomType::tournaments, 7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = RandomManager::GetRandom(RandomType::rewards, 3, 6);
        // Draws from the two streams alternate, so equal numbers also show that neither stream
        // advances the other.
        ASSERT_EQ(RandomManager::GetRandom(RandomType::tournaments, 3, 6), drawn);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{3, 4, 5}));
}

}  // namespace
