/*
 * Checks the two kinds of reward for watched videos: chests, which go by the count of the day, and
 * milestones, which go by the total. Tests set both counts before opening the screen and compare
 * holdings before and after.
 */
#include "engine/ui/RectTransform.h"
#include "features/ad_rewards/AdsRewardsManager.h"
#include "features/ad_rewards/MenuAdsRewards.h"
#include "support/HubTest.h"
#include "ui/home/MenuHelp.h"

namespace {

using AdRewardsTest = HubTest;

TEST_F(AdRewardsTest, TheTutorialClaimsAChestAndThenAMilestone) {
    DataAds::data->total_ads_daily = 2;
    DataAds::data->total_ads = 15;
    Unlocks::Set(UnlockType::ads_rewards, 1);
    Tap("MenuHome/ads_rewards");
    // Taps wherever the tutorial's hand points and returns what that brought. Holdings are read
    // before the tap and compared after the rewards are closed, so the whole gain is counted.
    const auto followHand = [&] {
        const Holdings before = Holdings::Now();
        driver.Tap(Vector2{MenuHelp::Instance->HandTarget()->node().position()});
        driver.Run(0.4f);
        MenuAdsRewards::Instance->RefreshMenu();
        CloseRewards();
        return before.Gain();
    };
    ASSERT_TRUE(MenuHelp::Instance->HandTarget());
    EXPECT_EQ(followHand(), (Gain{10, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(MenuHelp::Instance->HandTarget());
    EXPECT_EQ(followHand(), (Gain{100, 50, 15, 15, 0, 0, 0}));
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::ads_rewards], 4);
    EXPECT_FALSE(AdsRewardsManager::AnyAdsRewardReady());
}

TEST_F(AdRewardsTest, MidnightEndsTheChestsButNotTheMilestones) {
    DataAds::data->total_ads_daily = 20;
    DataAds::data->total_ads = 29;
    Tap("MenuHome/ads_rewards");
    // With 29 videos in total the second milestone is not ready, and its button must open nothing.
    Tap("MenuAdsRewards/Row1/Action");
    EXPECT_FALSE(MenuRewards::Instance->IsShow());

    const Holdings before = Holdings::Now();
    Tap("MenuAdsRewards/Chest6");
    // The day changes while the chest is still opening. The claim is lost, the 20 videos move to
    // the previous day and the chests close, but the total still makes the first milestone ready.
    PassDays(1);
    CloseRewards();
    EXPECT_EQ(before.Gain(), nothingGained);
    EXPECT_EQ(DataAds::data->total_ads_prev, 20);
    EXPECT_EQ(AdsRewardsManager::GetAdsChestState(0), ChestState::closed);
    EXPECT_EQ(AdsRewardsManager::GetAdsItemState(0), TaskState::ready);
}

}  // namespace
