/*
 * Checks the upgrades screen: the first-visit hint, the price in coins and blueprints, the badge
 * on the tab and saving. WithDesigns builds the starting state that the tests share, and the
 * number of blueprints decides whether the player can pay.
 */
#include "economy/upgrades/MenuUpgrades.h"

#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/home/MenuHelp.h"

#include <gtest/gtest.h>

namespace {

DriverOptions WithDesigns(int designs) {
    // The lambda runs after this function has returned, so it holds its own copy of the number.
    // Unlocks::All comes first, since it would overwrite the 1 that keeps the hint due.
    return {.start = DriverOptions::Start::home, .prepare = [designs] {
                Unlocks::All();
                Unlocks::Set(UnlockType::nav_upgrades, 1);
                CurrencyManager::Instance->AddCurrency(GameCurrencyType::coins, 1000, false, false);
                DataArmory::data->designs.Fill(designs);
            }};
}

TEST(MenuUpgrades, TheHintLeadsToAnUpgradeThatIsSaved) {
    Driver driver(WithDesigns(3));
    driver.Tap("MenuNavigation/Upgrades");
    driver.Run(0.5f);
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());
    EXPECT_FALSE(driver.CanTap("MenuUpgrades/rocket/Upgrade"));
    EXPECT_TRUE(driver.Shows("Level 25"));

    // The upgrade takes two of the three blueprints.
    driver.Tap("MenuUpgrades/gen/Upgrade");
    EXPECT_TRUE(driver.Shows("Lv. 2"));
    EXPECT_FALSE(driver.CanTap("MenuUpgrades/gen/Upgrade")) << "one blueprint is left, and two are needed";
    EXPECT_FALSE(MenuHelp::Instance->IsActive());

    driver.Restart(Driver::Exit::killed);
    // The saved value counts upgrades from 0, so 1 here is what the screen calls Lv. 2.
    EXPECT_EQ(DataBombs::data->bomb_upgrades[BombType::gen], 1);
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::nav_upgrades], 2);
}

TEST(MenuUpgrades, APlayerWhoCannotPayGetsNoHintAndNoBadge) {
    Driver driver(WithDesigns(0));
    driver.Tap("MenuNavigation/Upgrades");
    EXPECT_FALSE(MenuHelp::Instance->IsActive());
    // The hint counts as done even though it was not shown, so it will not wait for the player to
    // afford something.
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::nav_upgrades], 2);
    EXPECT_FALSE(MenuUpgrades::Instance->NeedToHighlight());
    // Two blueprints and the 1000 coins from the setup pay for one bomb, which is enough for the
    // badge.
    DataArmory::data->designs[BombType::barrel] = 2;
    EXPECT_TRUE(MenuUpgrades::Instance->NeedToHighlight());
}

TEST(MenuUpgrades, TheHintWeighsTheFirstLevelsPriceWhateverLevelTheGenBombHas) {
    DriverOptions options = WithDesigns(0);
    // The capture copies the earlier prepare before the assignment replaces it, so the new one can
    // call it without calling itself.
    options.prepare = [prepare = options.prepare] {
        prepare();
        DataBombs::data->bomb_upgrades[BombType::gen] = 60;
        // Sets exactly the price of the first level. At level 60 the gen bomb cannot be upgraded
        // with that, yet the hint must appear.
        DataCurrency::data->currencies[GameCurrencyType::coins] = UpgradesManager::GetUpgradeCoins(0);
        DataArmory::data->designs[BombType::gen] = UpgradesManager::GetUpgradeDesigns(0);
    };
    Driver driver(options);
    driver.Tap("MenuNavigation/Upgrades");
    driver.Run(0.5f);
    EXPECT_FALSE(driver.CanTap("MenuUpgrades/gen/Upgrade"));
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());
}

}  // namespace
