/*
 * Checks how a level is loaded, measured, balanced and replaced, also when content is missing or a
 * preparation is interrupted. Many tests serve their own resources from the driver's prepare hook,
 * so that these are in place before the first level is loaded, and then wait for Ready. Levels
 * built in code have known heights and health, so the expected numbers can be worked out by hand.
 */
#include "gameplay/level/LevelManager.h"

#include "engine/platform/Platform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Node.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelObject.h"
#include "playtest/Driver.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

void Withhold(const char* path) {
    // Answers the request with null, which the game has to treat as missing content.
    Resources::Instance->Serve(path, [](const std::string&) { return nullptr; });
}

bool Ready() {
    return LevelManager::Instance->LevelReady();
}

TEST(LevelManagerTest, MissingContentEndsTheGameWithOneError) {
    for (const char* path : {"WorldData/world", "Levels/cntr00/lvl"}) {
        Driver driver({.prepare = [&] { Withhold(path); }});
        driver.Run(3);
        EXPECT_TRUE(Platform::Instance->failed()) << path;
        // Exactly one error: the three seconds of running on must not report the same failure
        // again.
        EXPECT_EQ(driver.log.errors().size(), 1u) << path;
    }
}

TEST(LevelManagerTest, AMissingLevelFallsBackToTheFirstWhichMayBeEmpty) {
    Driver driver({.prepare = [] {
        // One finished level in world 0 makes lvl1 the next one due. As it is withheld, lvl_id has
        // to end at 0.
        DataProgress::data->lvls_done[0][0] = 1;
        Withhold("Levels/cntr00/lvl1");
        Resources::Instance->Serve("Levels/cntr00/lvl0", [](const std::string&) {
            // The root has a LevelInfo but no blocks and no mesh, and the level must still become
            // ready.
            return std::make_shared<NodeTemplate>("Empty", [](Node& root) { root.Add<LevelInfo>(); });
        });
    }});
    EXPECT_TRUE(driver.RunUntil(Ready, 3));
    EXPECT_TRUE(driver.log.Has("LEVEL MESH IS EMPTY: Levels/cntr00/lvl1_mesh"));
    EXPECT_EQ(DataProgress::data->lvl_id, 0);
}

TEST(LevelManagerTest, TheStandingObjectsAreDrawnAsOneAndTheHeightStartsFromTheFirst) {
    Driver driver({.prepare = [] {
        Resources::Instance->Serve("Levels/cntr00/lvl0", [](const std::string&) {
            return std::make_shared<NodeTemplate>("Sunken", [](Node& root) {
                root.Add<LevelInfo>();
                Node& objects = root.AddChild("Objects");
                objects.Add<LevelObject>();
                // A block is 4 high with its centre at top - 2, so its upper face lies at top. All
                // three lie below zero: a search for the highest that started from 0 would never
                // find -12.
                for (const float top : {-12.f, -20.f, -28.f}) {
                    Node& block = objects.AddChild("Block");
                    block.SetPosition({top, top - 2, 0});
                    block.Add<MeshRenderer>(MeshBuilder().Box({}, Vector3{4}).Build());
                    ObjectBreak& object = block.Add<ObjectBreak>();
                    // True only for the block at -28, which leaves the two at -12 and -20 to be
                    // drawn by the batch.
                    object.isDynamic = top < -25;
                    object.NonLevelFolder = true;
                }
            });
        });
    }});
    ASSERT_TRUE(driver.RunUntil(Ready, 3));
    driver.Step();
    const LevelInfo& level = *LevelManager::Instance->CurLvlInfo();
    EXPECT_FLOAT_EQ(level.LevelHeight(), -12 + LevelInfo::headroom);
    const StaticBatch* batch = level.node().GetInChildren<StaticBatch>();
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->drawnMembers(), 2);
}

TEST(LevelManagerTest, ALevelWithoutBuildingHealthKeepsItsBlocksHealthFinite) {
    Driver driver({.prepare = [] {
        Resources::Instance->Serve("Levels/cntr00/lvl0", [](const std::string&) {
            return std::make_shared<NodeTemplate>("Scenery", [](Node& root) {
                root.Add<LevelInfo>();
                Node& block = root.AddChild("Block");
                block.Add<MeshRenderer>(MeshBuilder().Box({}, Vector3{4}).Build());
                ObjectBreak& object = block.Add<ObjectBreak>();
                // The only block has no health, so there is nothing to scale by. The saved scale
                // must still be finite, not the infinity or NaN that a division by zero gives.
                object.health = 0;
                object.NonLevelFolder = true;
            });
        });
    }});
    ASSERT_TRUE(driver.RunUntil(Ready, 3));
    const ObjectBreak& block = *LevelManager::Instance->CurLvlInfo()->node().GetInChildren<ObjectBreak>();
    EXPECT_TRUE(std::isfinite(DataGame::data->health_scale));
    EXPECT_EQ(block.FinalHealth(), 0);
}

TEST(LevelManagerTest, APreparationStartedOverGivesOneWholeLevelSizedToTheAttack) {
    Driver driver({.start = DriverOptions::Start::home});
    LevelManager& levels = *LevelManager::Instance;
    levels.PrepareMainLevel();
    // Waits only until the level's info exists, not until Ready, so that the second preparation
    // interrupts the first halfway.
    ASSERT_TRUE(driver.RunUntil([&] { return levels.CurLvlInfo(); }));
    const Ref<LevelInfo> abandoned = levels.CurLvlInfo();
    levels.PrepareMainLevel();
    driver.Step(5);
    // After five steps the first level must be destroyed, which turns the Ref false, while the
    // second is not ready yet. Ready returning true here would mean that the state of the
    // abandoned one had leaked through.
    EXPECT_FALSE(abandoned || Ready());
    ASSERT_TRUE(driver.RunUntil(Ready));

    const LevelInfo& level = *levels.CurLvlInfo();
    const double expected = 0.7 * level.break_win_adopt * level.health_adopt * DataGame::data->player_attack * 47.5;
    // The tolerance is a millionth of the expected value, because the health grows with the
    // player's attack and a fixed margin would not fit.
    EXPECT_NEAR(level.BuildingHealth(), expected, expected * 1e-6);
}

TEST(LevelManagerTest, AFragmentResultThatNoLevelAwaitsLeavesTheLevelOnItsWayAlone) {
    Driver driver({.start = DriverOptions::Start::home});
    LevelManager& levels = *LevelManager::Instance;
    levels.PrepareBonusLevel(3, 0);
    // Called out of turn, while the bonus level is being prepared. The mode and the world checked
    // below must come through unchanged.
    levels.LoadLevelMeshBreaksResult();
    ASSERT_TRUE(driver.RunUntil(Ready));
    EXPECT_EQ(SessionData::data->ActiveGameMode, GameMode::Bonus);
    EXPECT_EQ(levels.ShownWorld(), 3);
}

TEST(LevelManagerTest, QuittingAfterTheFinishingTapLeavesInputOn) {
    Driver driver({.start = DriverOptions::Start::home});
    driver.Tap("MenuHome/Begin");
    GameLogic& logic = *GameLogic::Instance;
    // Damage equal to the whole health completes the level before the finishing tap, and only then
    // is the game ended.
    logic.ApplyDamage(SessionData::data->TotalHealth);
    logic.FinishIt();
    logic.GameEnded(false);
    driver.Run(6);
    // The tap itself is the check: an exception from the driver would mean that the button can't
    // be pressed.
    EXPECT_NO_THROW(driver.Tap("MenuFinished/Continue"));
}

}  // namespace
