/*
 * Lets time pass on the patrol screen and checks the periods earned, the rewards worked out from
 * them and the claim. StayAway moves the clock, rewardTime counts the full periods, and
 * PatrolRewards turns that count into reward lines. A period lasts ten minutes, as 90 minutes make
 * 9. Stage progress written to the save raises the rates, so it is set before the rewards are
 * read.
 */
#include "features/patrol/PatrolRewardsManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "ui/frame/CardItem.h"
#include "ui/frame/LocConstants.h"

#include "economy/wallet/CurrencyManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct PatrolRewardsTest : testing::Test {
    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(PatrolRewardsTest, TheTimerEarnsForADayAtMostAndItsExperienceCountsForTheLeague) {
    driver.Tap("MenuHome/patrol_rewards");
    // Nine minutes are short of one period, so there is nothing to claim yet.
    driver.StayAway(9min);
    EXPECT_FALSE(driver.CanTap("MenuPatrolRewards/Claim"));
    driver.StayAway(30h);
    // A day holds 24 * 6 = 144 periods. The 30 hours would make 180 without the limit.
    EXPECT_EQ(PatrolRewardsManager::rewardTime(), 144);

    const auto lines = PatrolRewardsManager::PatrolRewards(PatrolRewardsManager::PatrolRewardType::patrol).lines;
    // An assertion, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 4u);
    // A third of a design for each period: 144 / 3 = 48.
    EXPECT_EQ(lines[2].amount, 48);
    EXPECT_EQ(lines[3].amount, 5);
    const int score = DataTournaments::data->score;
    driver.Tap("MenuPatrolRewards/Claim");
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataTournaments::data->score, score + 96);
    EXPECT_EQ(PatrolRewardsManager::rewardTime(), 0);
}

TEST_F(PatrolRewardsTest, WholeAmountsOfDesignsAreNotRoundedDown) {
    driver.Tap("MenuHome/patrol_rewards");
    DataProgress::data->stage_total_done = 450;  // Five steps: five thirds of a design for each period.
    driver.StayAway(90min);
    ASSERT_EQ(PatrolRewardsManager::rewardTime(), 9);
    const auto lines = PatrolRewardsManager::PatrolRewards(PatrolRewardsManager::PatrolRewardType::patrol).lines;
    ASSERT_EQ(lines.size(), 4u);
    // Nine periods of five thirds make 15. A floating-point product that lands a hair below it
    // would become 14 if it were simply cut to a whole number.
    EXPECT_EQ(lines[2].amount, 15);
}

TEST_F(PatrolRewardsTest, TheRatesShowTheWholeAmountPerHour) {
    DataProgress::data->stage_total_done = 25'000;
    driver.Tap("MenuHome/patrol_rewards");
    EXPECT_TRUE(driver.Shows("50005/" + LocConstants::Hour()));
    EXPECT_TRUE(driver.Shows("12/" + LocConstants::Hour()));
}

TEST_F(PatrolRewardsTest, AVideoPatrolLeavesTheThreeForGems) {
    // Read before the grant. The three patrols for gems cost the granted 300 together, so the
    // balance must return to this value, and the video patrol must not touch it.
    const double gems = CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems);
    RewardBundle().Gems(300).Skipits(1).Grant();
    driver.Tap("MenuHome/patrol_rewards");
    driver.Tap("MenuPatrolRewards/Quick");
    for (const char* way : {"Video", "Gems", "Gems", "Gems"}) {
        driver.Tap(std::string("MenuPatrolQuickEarnings/") + way);
        driver.CloseRewards();
    }
    EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems), gems);
    EXPECT_FALSE(driver.CanTap("MenuPatrolRewards/Quick"));
}

// The screen reads the clock once a second of game time, which stands still while a video covers the game; the first
// reading afterwards is seldom a whole number of periods, and the preview must follow all the same.
TEST_F(PatrolRewardsTest, ThePreviewFollowsTheFirstPeriodWhenTheClockReadingSkipsItsEnd) {
    driver.Tap("MenuHome/patrol_rewards");
    const auto cardsShown = [] {
        return std::ranges::count_if(MenuPatrolRewards::Instance->node().GetAllInChildren<CardItem>(),
                                     &CardItem::CardUsed);
    };
    // Stops ten seconds short of the end of the first period. With 40 of 600 seconds gone, the
    // time away is 560 - 10 = 550, and the clock stands at 590.
    driver.StayAway(std::chrono::seconds(int(PatrolRewardsManager::periodSeconds - PatrolRewardsManager::Elapsed())) -
                    10s);
    // Slightly more than a second, so that the screen takes at least one reading before the period
    // ends.
    driver.Run(1.2f);
    ASSERT_EQ(cardsShown(), 0);

    Time::SetHeld(true);
    // The clock runs on for 20 seconds while game time is held, so it passes from about 591 to 611
    // and the screen takes no reading at 600.
    driver.Run(20);
    Time::SetHeld(false);
    driver.Run(1.2f);
    EXPECT_EQ(PatrolRewardsManager::rewardTime(), 1);
    EXPECT_GT(cardsShown(), 0);
}

}  // namespace
