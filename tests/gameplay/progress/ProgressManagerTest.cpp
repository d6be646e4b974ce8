/*
 * Checks the choice of the next world, the bombs drawn for a level, and how broken bomb sets are
 * handled. The tests change the saved progress or bomb data, call the manager and read the result
 * from the same saved data, which serves as both its input and its output.
 */
#include "gameplay/progress/ProgressManager.h"

#include "content/bombs/BombSets.h"
#include "framework/data/SaveComponents.h"
#include "gameplay/progress/BombUnlocks.h"
#include "playtest/Driver.h"

#include <numeric>
#include <set>

#include <gtest/gtest.h>

namespace {

struct ProgressManagerTest : testing::Test {
    Driver driver;
};

TEST_F(ProgressManagerTest, WorldsComeInOrderAndThenEvenlyWithoutRepeats) {
    DataProgress& progress = *DataProgress::data;
    std::vector<int> worlds{progress.world_id};
    // 27 entries, the starting world included, are three rounds of the nine worlds.
    while (worlds.size() < 27) {
        // The world just left is counted as done before the next one is chosen, so that the choice
        // sees up-to-date counts.
        ++progress.worlds_done[progress.world_id];
        ProgressManager::Instance->CalculateNewWorld();
        worlds.push_back(progress.world_id);
    }
    EXPECT_EQ(std::vector(worlds.begin(), worlds.begin() + 9), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // adjacent_find returns the end only if no two neighbours are equal, so a round may not open
    // with the world that closed the one before.
    EXPECT_EQ(std::ranges::adjacent_find(worlds), worlds.end());
    for (int world = 0; world < 9; ++world) EXPECT_EQ(std::ranges::count(worlds, world), 3);
}

TEST_F(ProgressManagerTest, EachStagesPoolHoldsOnlyUnlockedKindsInFives) {
    DataBombs& bombs = *DataBombs::data;
    for (int newest = 0; newest < mainBombKinds; ++newest) {
        DataProgress::data->stage_total_done = maxBombsStages[newest];
        // Clears the uses counted for the previous stage, so that each stage starts its draws
        // evenly.
        bombs.bombs_used.Fill(0);
        std::set<int> sets;
        for (int level = 0; level < 70; ++level) {
            ProgressManager::Instance->CalculateWorldLvlData();
            // Counts the drawn set as used, as the test plays no level. Over 70 draws the number
            // of different sets has to reach the stage's limit exactly.
            ++bombs.bombs_used[bombs.bombs_used_id];
            sets.insert(bombs.bombs_used_id);
            for (int kind = 0; kind < mainBombKinds; ++kind) {
                const int count = bombs.bomb_type_count[kind];
                // With newest at 1, kinds 0 and 1 may have 0, 5 or 10 bombs, but kind 2 must have
                // none.
                EXPECT_TRUE(count % 5 == 0 && (kind <= newest || count == 0)) << "set " << bombs.bombs_used_id;
            }
        }
        EXPECT_EQ(int(sets.size()), ProgressManager::maxBombsCount[newest]);
    }
    EXPECT_TRUE(driver.log.warnings().empty());
}

TEST_F(ProgressManagerTest, ABrokenBombSetIsReportedAndTheFirstTakesItsPlace) {
    for (const char* text : {"[]", R"({"barrel": [5, 10]})", R"({"gen": [3, 5]})", R"({"gen": "many"})"}) {
        EXPECT_THROW(ParseBombSet(ParseJson(text)), std::runtime_error) << text;
    }
    Resources::Instance->Serve("BombsData/BombsData1",
                               [](auto&) { return std::make_shared<BombsData>(ParseBombSet({})); });
    // One use of set 0 steers the choice to set 1, the broken one.
    DataBombs::data->bombs_used[0] = 1;
    ProgressManager::Instance->CalculateWorldLvlData();
    EXPECT_TRUE(driver.log.Has("BombsData1 is broken: expected an object"));
    EXPECT_GE(DataBombs::data->bomb_type_count[BombType::gen], 5);
}

TEST_F(ProgressManagerTest, ALevelWhoseBombsWereAllLostDrawsThemAgainAndOneWithBombsKeepsThem) {
    auto& counts = DataBombs::data->bomb_type_count;
    // Clears only the main kinds. The 5 black bombs set next are enough to count as a level with
    // bombs, so nothing may be drawn again.
    std::fill_n(counts.begin(), mainBombKinds, 0);
    counts[BombType::black] = 5;
    ProgressManager::Instance->VerifyBombs();
    EXPECT_EQ(counts[BombType::black], 5);
    EXPECT_EQ(counts[BombType::gen], 0);

    counts[BombType::black] = 0;
    ProgressManager::Instance->VerifyBombs();
    EXPECT_GT(std::accumulate(counts.begin(), counts.begin() + mainBombKinds, 0), 0);
}

}  // namespace
