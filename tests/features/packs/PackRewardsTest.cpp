/*
 * Claims reward packs on the tabs of the pack screen and measures what the player gained. A
 * Holdings snapshot is taken before the taps, and its Gain gives the difference up to the moment
 * of the call, so one snapshot can be compared several times. The last test skips the screen and
 * reads the pack contents from the manager.
 */
#include "economy/shop/ShopManager.h"
#include "features/packs/MenuPackRewards.h"
#include "support/HubTest.h"
#include "ui/frame/RewardBundle.h"

namespace {

using PackRewardsTest = HubTest;
using Packs = PackRewardsManager;

TEST_F(PackRewardsTest, TheFreePackNeedsTheWholeVideo) {
    const Holdings before = Holdings::Now();
    Tap("MenuHome/pack_rewards");
    Tap("MenuPackRewards/Pack0/Action");
    // The video is closed straight after it starts, so no reward popup may follow.
    driver.Tap("HouseAd/Close");
    driver.Run(1);
    EXPECT_FALSE(MenuRewards::Instance->IsShow());

    Tap("MenuPackRewards/Pack0/Action");
    driver.Run(6);
    // A redraw while the popup is open must not pay. The gain is still nothing here and appears
    // once the popup is closed.
    MenuPackRewards::Instance->RefreshMenu();
    EXPECT_EQ(before.Gain(), nothingGained);
    CloseRewards();
    EXPECT_EQ(before.Gain(), (Gain{0, 100, 20, 3, 0, 0, 0}));
    EXPECT_FALSE(Packs::AnyPackReady(Packs::daily));
    PassDays(1);
    EXPECT_TRUE(driver.CanTap("MenuPackRewards/Pack0/Action"));
}

TEST_F(PackRewardsTest, AnUnlockedPackReturnsWithItsOwnPeriod) {
    const Holdings before = Holdings::Now();
    Tap("MenuHome/pack_rewards");
    for (const char* tab : {"MenuPackRewards/Tab1", "MenuPackRewards/Tab2"}) {
        Tap(tab);
        Tap("MenuPackRewards/Pack2/Action");
        Tap("MenuPackRewards/Pack2/Action");
        CloseRewards();
    }
    // Each sum has one term from each tab, such as 1250 and 3000, so the two taps on a button must
    // end in a single payout.
    EXPECT_EQ(before.Gain(), (Gain{0, 1250 + 3000, 100, 0, 0, 3 + 5, 0}));

    using enum PackRewardState;
    // The restarts add up: the checks fall 1, 5 and 20 days after the claims. The weekly pack is
    // back at the second check, while the monthly one is back at the third. Naming std::tuple in
    // the first element gives the list its type.
    for (const auto& [days, weekly, monthly] : {std::tuple{1, taken, taken}, {4, ready, taken}, {15, ready, ready}}) {
        driver.Restart(Driver::Exit::killed, std::chrono::days{days});
        driver.Run(1);
        EXPECT_EQ(Packs::GetPackItemState(Packs::weekly, 2), weekly) << days;
        EXPECT_EQ(Packs::GetPackItemState(Packs::monthly, 2), monthly) << days;
        // The neighbouring pack was not tapped, so the passing of time must not unlock it.
        EXPECT_EQ(Packs::GetPackItemState(Packs::weekly, 1), locked);
    }
}

TEST_F(PackRewardsTest, OnlyPaidPacksSwapFortuneKeysForSkipTickets) {
    // The line that gets swapped is the last of the bundle, so comparing that one is enough.
    const auto last = [](int type, int id) { return Packs::PackReward(type, id).lines.back(); };
    ShopManager::Instance->activeSkipits = true;
    EXPECT_EQ(last(Packs::daily, 3), RewardBundle().Skipits(2).lines[0]);
    EXPECT_EQ(last(Packs::monthly, 0), RewardBundle().Keys(KeyType::fortune, 1).lines[0]);
    ShopManager::Instance->activeSkipits = false;
    EXPECT_EQ(last(Packs::daily, 3), RewardBundle().Keys(KeyType::fortune, 3).lines[0]);
}

}  // namespace
