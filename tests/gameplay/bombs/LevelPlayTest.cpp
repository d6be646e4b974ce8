/*
 * Lets a bot play whole levels, or leaves a level to itself, and checks how it ends. The driver
 * runs the game, StartLevel or the game's own start brings up a level, and PlayLevel throws until
 * there is a result with the bombs used, those left and the share of damage done. The remaining
 * tests use no bot: they act on the running level directly and read the session data or the
 * positions of its parts.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "framework/control/ControlManagerGame.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ObjectDynamic.h"
#include "playtest/Driver.h"
#include "playtest/LevelBot.h"
#include "playtest/LevelChoice.h"
#include "playtest/LevelSurvey.h"

namespace {

using enum LevelBot::Result;

const std::vector<Ref<ObjectBreak>>& Blocks() {
    return LevelManager::Instance->CurLvlInfo()->Breaks();
}

TEST(LevelPlay, AFreshSaveGoesStraightIntoALevelThatTouchesCanWin) {
    Driver driver;
    // No StartLevel here: the game has to get into a level by itself, and GameStarted tells when
    // it has.
    ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->GameStarted > 0; }));
    const LevelBot::Outcome outcome = LevelBot(driver).PlayLevel();
    EXPECT_EQ(outcome.result, won);
    EXPECT_GT(outcome.bombsUsed, 2);
    EXPECT_TRUE(std::ranges::all_of(Blocks(), &ObjectBreak::IsBreak)) << "the finishing blast leaves nothing";
}

TEST(LevelPlay, SkillWinsWithAMixedSet) {
    using enum BombType;
    Driver driver;
    StartLevel(driver, {.level = 4, .bombs = {{gen, 10}, {ball, 10}, {rocket, 10}}, .steady = true});
    EXPECT_EQ(LevelBot(driver).PlayLevel().result, won);
}

TEST(LevelPlay, ThrowingAtTheSkyRunsOutOfBombs) {
    Driver driver;
    StartLevel(driver, {.bombs = {{BombType::gen, 5}, {BombType::ball, 5}}, .hint = true});
    const LevelBot::Outcome outcome = LevelBot(driver, LevelBot::Aim::sky).PlayLevel();
    EXPECT_EQ(outcome.result, outOfBombs);
    // Both stacks of 5 are used up, and since nothing was hit the share of damage is exactly 0.
    EXPECT_EQ(outcome.bombsUsed, 10);
    EXPECT_EQ(outcome.damageShare, 0);
}

TEST(LevelPlay, RubbleThatFallsAfterALossWinsNothing) {
    Driver driver;
    StartLevel(driver);
    GameLogic::Instance->GameEnded(false);
    // Enough damage to win a level that is still being played. After the loss it must not be
    // counted at all, nor switch the input to the finishing blast.
    GameLogic::Instance->ApplyDamage(SessionData::data->TotalHealth);
    EXPECT_EQ(SessionData::data->DamageReceived, 0);
    EXPECT_NE(ControlManagerGame::Instance->ActiveInput(), InputType::finishing);
}

TEST(LevelPlay, UntouchedBuildingsStandStillForAMinute) {
    Driver driver;
    for (int level : {0, 3}) {
        StartLevel(driver, {.level = level, .leadIn = 0});
        // The result is a text that describes what moved; an empty one means that nothing did.
        EXPECT_EQ(LevelSurvey::FindUnrest(driver, 60), "");
    }
}

TEST(LevelPlay, ANudgedPropComesDownAgain) {
    Driver driver;
    StartLevel(driver);
    Node& prop = LevelManager::Instance->CurLvlInfo()->node().GetInChildren<ObjectDynamic>()->node();
    // Otherwise the landing could break the prop, and its height would no longer tell anything.
    prop.Get<ObjectBreak>()->noCollisionDamage = true;
    const float height = prop.position().y;
    // Without gravity, 4 units a second for 4 seconds would lift it by 16, far above the limit of
    // 0.5.
    prop.Get<RigidBody>()->SetVelocity({0, 4, 0});
    driver.Run(4);
    EXPECT_LT(prop.position().y, height + 0.5f);
}

TEST(LevelPlay, ABonusLevelIsWonWithBombsThatNeverRunOut) {
    Driver driver;
    StartLevel(driver);
    LevelManager::Instance->PrepareBonusLevel(0, 1);
    ASSERT_TRUE(driver.RunUntil([] { return LevelManager::Instance->LevelReady(); }));
    const LevelBot::Outcome outcome = LevelBot(driver).PlayLevel();
    EXPECT_EQ(outcome.result, won);
    EXPECT_EQ(BombManager::Instance->SelectedStack().bombType, BombType::bonus);
    // Still 10 after a whole level of throws, so a throw in this mode uses nothing up.
    EXPECT_EQ(outcome.bombsLeft, 10);
    // 26 * 0.75 = 19.5 is the effect of the bonus bombs alone; a stack left over from the level
    // before would change it.
    EXPECT_EQ(SessionData::data->PlayerAttackEffectMax, 26 * 0.75) << "the only stack sizes the damage numbers";
}

TEST(LevelPlay, EveryModeThatThrowsCanWinWithAnyBombs) {
    for (LvlMode mode : {LvlMode::cannon, LvlMode::helicopter}) {
        DriverOptions options;
        // The driver reads the mode when it is built, so each mode gets options and a driver of
        // its own.
        options.scene.LevelMode = mode;
        Driver driver(options);
        ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->GameStarted > 0; }));
        EXPECT_EQ(LevelBot(driver).PlayLevel().result, won) << int(mode);
    }
}

}  // namespace
