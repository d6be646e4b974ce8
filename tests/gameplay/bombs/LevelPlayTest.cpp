#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Driver.h"
#include "playtest/LevelBot.h"
#include "playtest/LevelChoice.h"

namespace {

using enum LevelBot::Result;

const std::vector<Ref<ObjectBreak>>& Blocks() {
    return LevelManager::Instance->CurLvlInfo()->Breaks();
}

TEST(LevelPlay, AFreshSaveGoesStraightIntoALevelThatTouchesCanWin) {
    Driver driver;
    ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->GameStarted > 0; }));
    const LevelBot::Outcome outcome = LevelBot(driver).PlayLevel();
    EXPECT_EQ(outcome.result, won);
    EXPECT_GT(outcome.bombsUsed, 2);
    EXPECT_TRUE(std::ranges::all_of(Blocks(), &ObjectBreak::IsBreak)) << "the finishing blast leaves nothing";
}

TEST(LevelPlay, SkillWinsTheOtherMeadowLevels) {
    using enum BombType;
    for (const LevelChoice& choice : {LevelChoice{0, 1, {{black, 20}}},
                                      {0, 2, {{ball, 15}}},
                                      {0, 3, {{rocket, 15}}},
                                      {0, 4, {{gen, 5}, {black, 5}, {ball, 10}}},
                                      {0, 5, {{mul, 15}}}}) {
        Driver driver;  // A fresh save each time: a win is counted, and makes the next level harder.
        StartLevel(driver, choice);
        EXPECT_EQ(LevelBot(driver).PlayLevel().result, won) << "level " << choice.level;
    }
}

TEST(LevelPlay, ThrowingAtTheSkyRunsOutOfBombs) {
    Driver driver;
    StartLevel(driver, {.bombs = {{BombType::gen, 5}, {BombType::ball, 5}}, .hint = true});
    const LevelBot::Outcome outcome = LevelBot(driver, LevelBot::Aim::sky).PlayLevel();
    EXPECT_EQ(outcome.result, outOfBombs);
    EXPECT_EQ(outcome.bombsUsed, 10);
    EXPECT_EQ(outcome.damageShare, 0);
}

TEST(LevelPlay, UntouchedBuildingsStandStillForAMinute) {
    Driver driver;
    for (int level : {0, 3}) {
        StartLevel(driver, {.level = level});
        std::vector<Vector3> places;
        for (const ObjectBreak* block : Blocks()) places.push_back(block->Center());
        driver.Run(60);
        EXPECT_EQ(SessionData::data->DamageReceived, 0);
        for (size_t i = 0; i < places.size(); ++i) EXPECT_LT(glm::distance(Blocks()[i]->Center(), places[i]), 0.5f);
    }
}

TEST(LevelPlay, ABonusLevelIsWonWithBombsThatNeverRunOut) {
    Driver driver;
    StartLevel(driver);
    LevelManager::Instance->PrepareBonusLevel(0, 1);
    ASSERT_TRUE(driver.RunUntil([] { return LevelManager::Instance->LevelReady(); }));
    const LevelBot::Outcome outcome = LevelBot(driver).PlayLevel();
    EXPECT_EQ(outcome.result, won);
    EXPECT_EQ(BombManager::Instance->SelectedStack().bombType, BombType::bonus);
    EXPECT_EQ(outcome.bombsLeft, 10);
}

TEST(LevelPlay, TheCannonAndTheHelicopterCanWinWithAnyBombs) {
    for (LvlMode mode : {LvlMode::cannon, LvlMode::helicopter}) {
        DriverOptions options;
        options.scene.LevelMode = mode;
        Driver driver(options);
        ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->GameStarted > 0; }));
        EXPECT_EQ(LevelBot(driver).PlayLevel().result, won) << int(mode);
    }
}

}  // namespace
