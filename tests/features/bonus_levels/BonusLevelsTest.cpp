/*
 * Plays, buys and skips through the daily bonus levels in a running game. The first test wins a
 * level with a bot and checks that main progress is untouched; the second buys the day's equipment
 * and then lets days pass; the third kills the game to see which hint state was saved. Each starts
 * at home with everything unlocked, and the saved data is written directly where a certain level
 * or number of plays is needed.
 */
#include "features/bonus_levels/BonusLevelsManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/Engine.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Driver.h"
#include "playtest/LevelBot.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuRewards.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/HomeFeatures.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct BonusLevelsTest : testing::Test {
    Driver driver{{.start = DriverOptions::Start::home,
                   .prepare = Unlocks::All,
                   .remoteConfig = Engine::AssetPath("config/example.json")}};
};

TEST_F(BonusLevelsTest, ItIsWonWithTheBonusBombAndEndsAtHomeBeforeTheSameMainLevel) {
    // Copies the four numbers that mark the place in the main game, so they can be compared after
    // the bonus level. The first is the world.
    const auto mainLevel = [] {
        const DataProgress& progress = *DataProgress::data;
        return std::array{progress.world_id, progress.lvl_id, progress.level_total_done, progress.stage_total_done};
    };
    const auto before = mainLevel();
    DataBonusLevels::data->bonus_id = 2;
    // With a single play left, winning once must use it up; the notice at the end depends on this.
    DataBonusLevels::data->bonus_left = 1;
    driver.Tap("MenuHome/bonus_levels");
    driver.Tap("MenuBonusLevels/Play");
    ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->InGame; }));
    // The bonus level is shown in the world with the number set above, and the first bomb is the
    // bonus one.
    EXPECT_EQ(LevelManager::Instance->ShownWorld(), 2);
    EXPECT_EQ(BombManager::Instance->GameBombs().front().bombType, BombType::bonus);
    ASSERT_EQ(LevelBot(driver).PlayLevel().result, LevelBot::Result::won);

    // The win is followed by animations, so each button is awaited until it can be tapped.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuFinished/Continue"); }));
    driver.Tap("MenuFinished/Continue");
    ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuHome/Begin"); }));
    EXPECT_EQ(mainLevel(), before);
    // Back at home the level behind the hub is the main one again, with its usual bomb.
    EXPECT_EQ(LevelManager::Instance->ShownWorld(), before[0]);
    EXPECT_NE(BombManager::Instance->GameBombs().front().bombType, BombType::bonus);
    driver.Tap("MenuHome/bonus_levels");
    driver.Run(0.5f);
    EXPECT_TRUE(driver.Shows("No plays left"));
}

TEST_F(BonusLevelsTest, TheEquipmentIsSoldOnceADayAndEachDayHasAnotherLevel) {
    // Today's item is noted before buying, for comparison with the rewards shown.
    const RewardBundle equipment = RewardBundle().Artifact(BonusLevelsManager::Instance->Today().bonusEquipment);
    // Read before the gems are granted. Being back at this amount after the purchase proves a
    // price of exactly 3500.
    const double gems = CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems);
    RewardBundle().Gems(3500).Grant();
    driver.Tap("MenuHome/bonus_levels");
    driver.Tap("MenuBonusLevels/Buy");
    EXPECT_TRUE(std::ranges::equal(MenuRewards::Instance->ShownRewards(), equipment.lines));
    driver.CloseRewards();
    driver.Run(0.5f);
    // The item is sold once, so the button can no longer be tapped.
    EXPECT_FALSE(driver.CanTap("MenuBonusLevels/Buy"));
    EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems), gems);

    const DataBonusLevels& saved = *DataBonusLevels::data;
    // The first run through goes in order, so day 3 has level 3. Once each level has had its turn
    // the order is left open, and it is enough that two days in a row differ.
    for (int day = 1; day < DataBonusLevels::bonusLevelCount + 5; ++day) {
        // Copied as a number because the reference above follows the data, which changes while the
        // player is away.
        const int yesterday = saved.bonus_id;
        driver.StayAway(24h);
        EXPECT_TRUE(day < DataBonusLevels::bonusLevelCount ? saved.bonus_id == day : saved.bonus_id != yesterday)
            << day;
    }
    EXPECT_FALSE(saved.bonus_equip_received);
}

TEST_F(BonusLevelsTest, SeeingTheScreenEndsItsHintUntilTheGameIsKilledBeforeTheNextSave) {
    // Reads the status anew at each call, so no reference is held across the restart.
    const auto status = [] { return HomeFeatures::Status(UnlockType::bonus_levels); };
    Unlocks::Set(UnlockType::bonus_levels, HomeFeatures::hintPending);
    // Puts the waiting hint on disk. Opening the screen changes it in memory, and killing the game
    // before another save brings the stored value back.
    DataUser::data->Save();
    driver.Tap("MenuHome/bonus_levels");
    EXPECT_EQ(status(), HomeFeatures::seen);
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(status(), HomeFeatures::hintPending);
}

}  // namespace
