/*
 * Checks the talents track: buying by taps, the limit of ten talents to a level, prices, saving
 * and the marker for the player's level. Open writes the number of talents, the level and the
 * coins into the data before it enters the screen, so the track is built from them. Expected
 * prices and values come from NumberCalculator, and texts from the localization where possible.
 */
#include "economy/talents/MenuTalents.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/locale/Localization.h"
#include "framework/data/SaveComponents.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuInfo.h"
#include "ui/home/MenuHelp.h"

#include <gtest/gtest.h>

namespace {

class MenuTalentsTest : public testing::Test {
protected:
    static double Coins() { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins); }

    void Open(int talents, int level, double coins) {
        DataUser::data->talents_upgrades = talents;
        DataUser::data->user_level = level;
        // AddCurrency takes a difference, so this brings the balance to exactly `coins`, up or
        // down.
        CurrencyManager::Instance->AddCurrency(GameCurrencyType::coins, coins - Coins(), false, false);
        driver.Tap("MenuNavigation/Talents");
        driver.Run(0.5f);
    }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(MenuTalentsTest, TenTalentsToALevelAreBoughtAndSaved) {
    // Everything is unlocked by the fixture; going back to 1 makes the first-visit hint due again.
    // A purchase then moves it to 2.
    Unlocks::Set(UnlockType::nav_talents, 1);
    Open(0, 0, 1000);
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());
    // Faster than the track can follow, and two more than the level admits.
    for (int tap = 0; tap < 12; ++tap) driver.Tap("MenuTalents/Buy");
    driver.Run(0.5f);
    EXPECT_TRUE(driver.Shows("Rank too low"));
    // Talents count from 0, so the eleventh is number 10 and its gain is the step from value 9 to
    // value 10.
    const double gain = NumberCalculator::GetTalentValue(10) - NumberCalculator::GetTalentValue(9);
    EXPECT_TRUE(driver.Shows("+" + NumberFormat::FormatValue(gain, true))) << "the eleventh is for sale";
    EXPECT_FALSE(MenuTalents::Instance->CanUpgradeTalent());
    EXPECT_FALSE(MenuHelp::Instance->IsActive());

    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataUser::data->talents_upgrades, 10);
    // The first ten share one price, and the two taps beyond the limit cost nothing.
    EXPECT_EQ(Coins(), 1000 - 10 * NumberCalculator::GetTalentPrice(0));
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::nav_talents], 2);
}

TEST_F(MenuTalentsTest, FarUpTheTrackAShortfallTakesNothing) {
    // Level 500 admits talent 5000, and the coins cover it with one to spare. The second tap
    // therefore fails on money, not on rank, and must leave that coin.
    Open(5000, 500, NumberCalculator::GetTalentPrice(5000) + 1);
    driver.Tap("MenuTalents/Buy");
    driver.Run(0.5f);
    // On show: the talent for sale, 5001, and the four after it.
    EXPECT_FALSE(driver.Shows(Tr("talent_name0")));
    EXPECT_TRUE(driver.Shows(Tr("talent_name5")));

    driver.Tap("MenuTalents/Buy");
    EXPECT_TRUE(MenuInfo::Instance->IsShow());
    EXPECT_EQ(DataUser::data->talents_upgrades, 5001);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(MenuTalentsTest, TheLineOfThePlayersLevelShowsOnlyWhereThatLevelEndsInSight) {
    struct Case {
        int talents, level;
        bool shown;
    };
    // The level's last talent in the top row puts its end above the track, not back at the bottom.
    for (const auto& [talents, level, shown] : {Case{8, 0, true}, Case{0, 0, false}, Case{25, 0, false}}) {
        Open(talents, level, 0);
        EXPECT_EQ(driver.Shows(Tr("talent_your_level")), shown) << talents;
        // Goes back home so that the next row enters the screen afresh with its own data.
        driver.Tap("MenuNavigation/Home");
        driver.Run(0.5f);
    }
}

}  // namespace
