/*
 * Claims steps on the paths of the progress rewards screen and follows its tutorial and its
 * scrolling list. Readiness depends on the saved user level, which is set before the screen is
 * opened. In a control path the step number is the row and the reward number is the path, matching
 * the path and step order of GetRewardItemState(2, 9).
 */
#include "features/progress_rewards/ProgressRewardsManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "features/progress_rewards/MenuProgressRewards.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"

#include <gtest/gtest.h>

namespace {

struct ProgressRewardsTest : testing::Test {
    // Reads the balance anew on each call, so it stays correct after a restart.
    static double Gems() { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems); }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(ProgressRewardsTest, TheFirstStepOpensAtLevelFiveAndPaysOnce) {
    DataUser::data->user_level = 3;
    EXPECT_FALSE(ProgressRewardsManager::AnyItemReady());
    // The saved level counts from zero: 4 is level five, where the first step opens.
    DataUser::data->user_level = 4;
    Unlocks::Set(UnlockType::progress_rewards, 1);
    const double gems = Gems();
    driver.Tap("MenuHome/progress_rewards");
    driver.Tap("MenuProgressRewards/Step0/Reward0");
    driver.CloseRewards();
    driver.Run(0.5f);
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::progress_rewards], 2);
    EXPECT_FALSE(driver.CanTap("MenuProgressRewards/Step0/Reward0"));
    // The second step is not reached yet. Its tap must answer with a message instead of a reward.
    driver.Tap("MenuProgressRewards/Step1/Reward0");
    driver.Run(0.5f);
    EXPECT_TRUE(driver.Shows("Reach this rank"));
}

// With nothing to point at, the tutorial steps on and holds the list until the next redraw.
TEST_F(ProgressRewardsTest, TheTutorialWithNothingReadyHoldsTheListUntilTheNextRedraw) {
    DataUser::data->user_level = 3;
    Unlocks::Set(UnlockType::progress_rewards, 1);
    // The list is looked up on each call, so the flag read is the current one and not that of an
    // earlier redraw.
    auto scrolls = [] { return MenuProgressRewards::Instance->node().GetInChildren<ScrollView>()->vertical; };
    driver.Tap("MenuHome/progress_rewards");
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::progress_rewards], 2);
    EXPECT_FALSE(scrolls());
    MenuProgressRewards::Instance->RefreshMenu();
    EXPECT_TRUE(scrolls());
}

TEST_F(ProgressRewardsTest, APathIsBoughtOnceAndTheListGlidesToTheFirstReadyStep) {
    DataUser::data->user_level = 49;
    // A reference into the live save, so the writes below change the game's own data. It is not
    // used after the restart.
    SavedGrid<int>& paths = DataRewards::data->progress_rewards_state;
    driver.Tap("MenuHome/progress_rewards");
    // The second tap finds the path already bought, and the purchase count must stay at 1.
    for (int tap = 0; tap < 2; ++tap) driver.Tap("MenuProgressRewards/Path2/Unlock");
    EXPECT_EQ(DataUser::data->purchases_count[IAPTypes::progresspath2], 1);
    driver.Tap("MenuProgressRewards/Close");

    // Marks the first nine steps of the two paths the player has as claimed, which makes step 9
    // the first one ready. The path in between was not bought and is left alone.
    for (int id = 0; id < 9; ++id) paths[0][id] = paths[2][id] = 2;
    const double gems = Gems();
    driver.Tap("MenuHome/progress_rewards");
    // Gives the list time to glide. The test does not scroll by itself, so the tap works only if
    // the list brought step 9 into view.
    driver.Run(1);
    ASSERT_TRUE(driver.CanTap("MenuProgressRewards/Step9/Reward2"));
    driver.Tap("MenuProgressRewards/Step9/Reward2");
    driver.CloseRewards();
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Gems(), gems + 3000);
    EXPECT_EQ(ProgressRewardsManager::GetRewardItemState(2, 9), ProgressRewardState::taken);
}

}  // namespace
