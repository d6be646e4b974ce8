/*
 * Plays the daily rewards screen through a Driver and compares the outcome with the saved data and
 * with DailyRewardsManager. The usual path is to write a state straight into the save, open the
 * screen from the home menu, tap cards or chests by path, and close the reward popup. The state
 * has to be set before the screen is opened, so that it is drawn from it. Tests that end in a
 * killed restart show that the result had already reached the save.
 */
#include "features/daily/DailyRewardsManager.h"

#include "features/tasks/TaskCenterManager.h"

#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuRewards.h"
#include "ui/home/MenuHelp.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// It starts on a Wednesday.
struct DailyRewardsTest : testing::Test {
    // gtest builds a new fixture for each test, so every test gets its own driver and game.
    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(DailyRewardsTest, CardsAndChestsFollowTheTables) {
    using Manager = DailyRewardsManager;
    EXPECT_EQ(Manager::DailyItemReward(0).lines, RewardBundle().Gems(50).lines);
    EXPECT_EQ(Manager::ChestRewards(2).lines, RewardBundle().Gems(70).Keys(KeyType::simple, 1).lines);
    EXPECT_EQ(Manager::ChestRewards(4).lines, RewardBundle().Coins(100).Keys(KeyType::super, 1).lines);
    // The manager takes just an index here; what else it needs it reads from the saved data, so
    // these two writes must come before the calls they affect.
    DataTime::data->days_activity[1] = true;
    EXPECT_EQ(Manager::DailyItemReward(Manager::sunday).AmountOf(GameCurrencyType::gems), 75);
    DataTime::data->days_active = 14;
    EXPECT_EQ(Manager::DailyItemReward(5).lines, RewardBundle().Keys(KeyType::super, 1).lines);
}

TEST_F(DailyRewardsTest, AClaimOutlastsMidnightAndPaysItsOwnDayOnce) {
    const int keys = DataShop::data->keys_simple_case;
    driver.Tap("MenuHome/daily_rewards");
    driver.Tap("MenuDailyRewards/Day2");
    // Midnight passes while the popup is still open: Wednesday's card, index 2, is paid when it is
    // already Thursday.
    driver.StayAway(24h);
    driver.CloseRewards();
    EXPECT_EQ(DataShop::data->keys_simple_case, keys + 1);
    // This second tap must pay nothing. The total of two keys below is one from the card and one
    // from the first chest, so a third key would mean the card had paid twice.
    driver.Tap("MenuDailyRewards/Day2");
    driver.Tap("MenuDailyRewards/Chest0");
    driver.CloseRewards();

    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataShop::data->keys_simple_case, keys + 2);
    EXPECT_EQ(DailyRewardsManager::GetDailyRewardState(2), DayState::taken);
    EXPECT_EQ(DailyRewardsManager::GetDailyRewardState(3), DayState::ready);
    EXPECT_EQ(DailyRewardsManager::GetDailyChestState(2), ChestState::opened);
}

TEST_F(DailyRewardsTest, EachEarnedChestOpensOnce) {
    DataTime::data->days_active = 5;
    // The list holds one entry for each earned chest, duplicates included. Two fours let Chest1
    // open twice: the size goes from 2 to 1 to 0, and each opening pays one super key.
    DataRewards::data->daily_chests_days = {4, 4};
    const int keys = DataShop::data->keys_super_case;
    driver.Tap("MenuHome/daily_rewards");
    for (const int left : {1, 0}) {
        driver.Tap("MenuDailyRewards/Chest1");
        driver.CloseRewards();
        EXPECT_EQ(DataRewards::data->daily_chests_days.size(), size_t(left));
    }
    EXPECT_EQ(DataShop::data->keys_super_case, keys + 2);
    EXPECT_EQ(DailyRewardsManager::GetDailyChestState(4), ChestState::opened);
}

TEST_F(DailyRewardsTest, OpeningADayChestSavesEverything) {
    DataTime::data->days_active = 2;
    DataRewards::data->daily_chests_days = {2};
    // The counter is raised after the setup and read back at once, so the value expected after the
    // kill includes this step. Opening the chest must therefore save the task data as well as its
    // own.
    TaskCenterManager::IncreaseTaskValue(TasksAchievements::destroy_builds, 1);
    const double counted = DataTasks::data->tasks_type_value[TaskCenterManager::achievements][1];
    driver.Tap("MenuHome/daily_rewards");
    driver.Tap("MenuDailyRewards/Chest0");
    driver.CloseRewards();

    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataTasks::data->tasks_type_value[TaskCenterManager::achievements][1], counted);
    EXPECT_EQ(DailyRewardsManager::GetDailyChestState(2), ChestState::opened);
}

TEST_F(DailyRewardsTest, ClaimingACardLeavesTheChestsHintInPlace) {
    DataTime::data->days_active = 2;
    DataRewards::data->daily_chests_days = {2};
    Unlocks::Set(UnlockType::daily_rewards, 2);
    driver.Tap("MenuHome/daily_rewards");
    RectTransform* const chest = MenuHelp::Instance->HandTarget();
    // Without this check two null targets would compare equal at the end and the test would pass
    // with no hint at all.
    ASSERT_TRUE(chest);
    driver.Tap("MenuDailyRewards/Day2");
    ASSERT_TRUE(MenuRewards::Instance->IsShow());
    EXPECT_EQ(MenuHelp::Instance->HandTarget(), chest);
}

TEST_F(DailyRewardsTest, ARedrawUnderTheRewardPopupBringsBackTheHint) {
    DataTime::data->days_active = 2;
    DataRewards::data->daily_chests_days = {2};
    Unlocks::Set(UnlockType::daily_rewards, 2);
    driver.Tap("MenuHome/daily_rewards");
    driver.Tap("MenuDailyRewards/Day2");
    ASSERT_TRUE(MenuRewards::Instance->IsShow());
    // Coming back from a minute away redraws the screen beneath the popup, and the run gives the
    // hint time to return.
    driver.StayAway(std::chrono::minutes{1});
    driver.Run(1);
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());
}

}  // namespace
