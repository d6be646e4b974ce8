/*
 * Checks buying a bomb level and splitting design points among bomb kinds. The tests write stage,
 * coins, designs and levels straight into the shared player data, call UpgradesManager, then read
 * the result from memory and, for a purchase, from the save files as well.
 */
#include "economy/upgrades/UpgradesManager.h"

#include "features/tasks/TasksAchievements.h"
#include "support/OfflineGameTest.h"

#include <set>

using Upgrades = OfflineGameTest;
using enum BombType;

TEST_F(Upgrades, ALevelNeedsTheUnlockAndBothPrices) {
    double& coins = DataCurrency::data->currencies[GameCurrencyType::coins];
    DataBombs::data->bomb_upgrades[black] = 6;
    DataUser::data->unlockStatus[UnlockType::nav_upgrades] = 1;
    // A refused purchase leaves the level at 6, so the three failing calls and the one that
    // succeeds can share this helper without resetting the level.
    const auto levelAfter = [&](int stage, double coinsHeld, double designsHeld) {
        DataProgress::data->stage_total_done = stage;
        coins = coinsHeld;
        DataArmory::data->designs[black] = designsHeld;
        UpgradesManager::UpgradeBomb(black);
        return DataBombs::data->bomb_upgrades[black];
    };
    EXPECT_EQ(levelAfter(1, 26, 2), 6);
    EXPECT_EQ(levelAfter(2, 25, 2), 6);
    EXPECT_EQ(levelAfter(2, 26, 1), 6);
    // The call just above was one design short, so 26 coins here show that the coins are not taken
    // when the designs fall short.
    EXPECT_EQ(coins, 26);
    EXPECT_EQ(levelAfter(2, 26, 2), 7);

    EXPECT_EQ(SaveFile::Read("dataBombs.es3")["bomb_upgrades"][int(black)], 7);
    EXPECT_EQ(SaveFile::Read("dataCurrency.es3")["currencies"][1], 0);
    EXPECT_EQ(SaveFile::Read("dataArmory.es3")["designs"][int(black)], 0);
    // Levels are stored from zero, so stored level 7 counts as 8 for the task.
    EXPECT_EQ(DataTasks::data->tasks_type_value[2][TasksAchievements::reach_lvl_per_explosive], 8);
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::nav_upgrades], 2);
}

TEST_F(Upgrades, ASplitDealsEveryPointAmongDifferentUnlockedKinds) {
    // A count of 0 still deals 1, and 20.5 deals 21. The same 90 makes three shares at stage 24
    // but two at stage 0.
    const struct {
        int stage;
        double count;
        int dealt;
        size_t shares;
    } cases[] = {{24, 0, 1, 1}, {24, 10, 10, 1}, {24, 20.5, 21, 2}, {24, 90, 90, 3}, {0, 90, 90, 2}};
    for (const auto& [stage, count, dealt, shares] : cases) {
        SCOPED_TRACE(count);
        DataProgress::data->stage_total_done = stage;
        const std::vector<DesignReward> split = UpgradesManager::GetRandomDesignType(count, 4);
        int total = 0;
        std::set<BombType> kinds;
        for (const DesignReward& share : split) {
            total += share.count;
            // Locked kinds are left out and repeats merge in the set, so either would leave the
            // set smaller than the number of shares.
            if (UpgradesManager::GetBombUnlockStatus(share.type)) kinds.insert(share.type);
        }
        EXPECT_EQ(total, dealt);
        EXPECT_EQ(kinds.size(), shares);
        EXPECT_EQ(UpgradesManager::GetRandomDesignType(count, 4), split);
    }
}

TEST_F(Upgrades, TheFirstShareGoesToThePoorestKindOfTheLevel) {
    DataProgress::data->stage_total_done = 6;
    DataArmory::data->designs = {9, 1, 5, 0, 0, 0, 7};
    const auto firstKind = [](std::vector<BombType> level) {
        return UpgradesManager::SplitDesigns(5, 0, level)[0].type;
    };
    EXPECT_EQ(firstKind({}), black);
    EXPECT_EQ(firstKind({gen, ball, barrel}), ball);
    EXPECT_EQ(firstKind({rocket, barrel}), barrel) << "the rocket is still locked";
}
