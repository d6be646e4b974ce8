/*
 * Lets a second thing happen while the hub or one of its menus is on show: a new day, a tab, an
 * artifact's info or a popup. The tests share the HubTest fixture and follow one pattern: open
 * something, interrupt it, close it again, then check what can be tapped or seen.
 */
#include "support/HubTest.h"

#include "economy/artifacts/MenuArtifactsInfo.h"
#include "economy/shop/MenuShop.h"
#include "engine/locale/Localization.h"
#include "playtest/Sight.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuNavigation.h"

namespace {

/// Things that happen while something else is on show.
using HubOverlap = HubTest;

TEST_F(HubOverlap, ANewDayLightsTheBadges) {
    Tap("MenuHome/daily_rewards");
    Tap("MenuDailyRewards/Day2");
    CloseRewards();
    Tap("MenuDailyRewards/Close");
    // A new Sight is taken at each call, so the second reading shows the badge as it is after the
    // day has passed.
    const auto lit = [] { return Sight::HasBadge(*Sight().Find("MenuHome/daily_rewards")->button); };
    ASSERT_FALSE(lit());
    PassDays(1);
    EXPECT_TRUE(lit());
}

TEST_F(HubOverlap, ATabThatCameUpBeneathAFeatureDoesNotOutliveIt) {
    Tap("MenuHome/fortune_wheel");
    MenuNavigation::Instance->SelectShop();
    Tap("MenuFortune/Close");
    EXPECT_FALSE(MenuShop::Instance->IsShow());
    EXPECT_TRUE(driver.CanTap("MenuHome/Begin"));
}

TEST_F(HubOverlap, LookingAtAnArtifactLeavesTheCurrencyBarAlone) {
    Tap("MenuHome/fortune_wheel");
    MenuArtifactsInfo::Instance->ShowMenu({0, 0}, true);
    Tap("MenuArtifactsInfo/Close");
    EXPECT_FALSE(driver.CanTap("MenuCurrency/Gems/Plus"));
    EXPECT_TRUE(driver.CanTap("MenuCurrency/Coins/Plus")) << "the first plus stays in every mode";
}

TEST_F(HubOverlap, AHintGivesWayToAPopup) {
    const auto hintShows = [this] {
        // Half a second passes before each look, giving the hint time to appear or to make way.
        driver.Run(0.5f);
        return driver.Shows(Tr("help_daily_rewards0"));
    };
    Unlocks::Set(UnlockType::daily_rewards, 1);
    ASSERT_TRUE(hintShows());
    RewardBundle().Gems(1).Show(RewardInfo::reward);
    EXPECT_FALSE(hintShows());
    CloseRewards();
    EXPECT_TRUE(hintShows());
}

}  // namespace
