/*
 * Tests the touch pad that steers a level, first through its size and output functions and then
 * with simulated fingers in a running level. The fixture starts a level with fifteen bombs of one
 * type and hides the help; the tests press, drag and release in window pixels, let time pass, and
 * read the pad, the camera or the count of unused bombs. That count tells a throw from a mere
 * drag. The rocket fixture reuses all this with another level mode, in which a slide aims.
 */
#include "framework/control/ControlManagerGame.h"

#include "engine/core/Time.h"
#include "framework/control/ControlManager.h"
#include "framework/data/DataSettings.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/CameraManager.h"
#include "playtest/Driver.h"
#include "playtest/LevelChoice.h"
#include "ui/level/MenuHelpIngame.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlPad, ItsSizeFollowsTheSensitivity) {
    // Clamped below 0.75 and above 1.25; 1 lies halfway between and gives the mean, (1024 + 256) /
    // 2 = 640.
    for (const auto& [sensitivity, side] : {std::pair{0.5f, 1024.f}, {0.75f, 1024}, {1, 640}, {1.25f, 256}, {2, 256}})
        EXPECT_EQ(ControlManagerGame::PadSize(sensitivity), side) << sensitivity;
}

TEST(ControlPad, ItsOutputPointsAgainstTheFingerAndStaysFiniteWithoutARadius) {
    const Vector2 orbit{0.01f, 5};
    // 160 / 160 = 1 and -80 / 160 = -0.5, each negated and multiplied by the orbit: -1 * 0.01 and
    // 0.5 * 5.
    EXPECT_EQ(ControlManagerGame::PadOutput({160, -80}, 160, orbit), Vector2(-0.01f, 2.5f));
    EXPECT_EQ(ControlManagerGame::PadOutput({}, 160, orbit), Vector2());
    // A zero radius would mean dividing zero by zero, so the orbit itself comes back.
    EXPECT_EQ(ControlManagerGame::PadOutput({}, 0, orbit), orbit);
}

class ControlsInALevel : public testing::Test {
protected:
    explicit ControlsInALevel(LvlMode mode = LvlMode::basic) : driver(Options(mode)) {
        StartLevel(driver, {.bombs = {{mode == LvlMode::rocket ? BombType::rocket : BombType::gen, 15}}});
        MenuHelpIngame::Instance->HideHelp();
        driver.Run(1);
    }

    static DriverOptions Options(LvlMode mode) {
        DriverOptions options;
        options.scene.LevelMode = mode;
        return options;
    }

    Driver driver;
    // Bound before the constructor's body runs, so the manager has to exist once the driver is
    // built and has to remain the same object through StartLevel.
    ControlManagerGame& controls = *ControlManagerGame::Instance;
    BombManager& bombs = *BombManager::Instance;
};

TEST_F(ControlsInALevel, ThePadFlashesAtEachSchemeChangeWithTheSettingsSize) {
    DataSettings::data->sensitivity = 2;
    controls.SetInputID(InputType::generic);
    EXPECT_TRUE(controls.PadShown());
    // Sensitivity 2 gives a side of 256, hence a radius of 128, halved by 960 / 1920 to 64 pixels.
    EXPECT_EQ(controls.MaxOffset(), 256 / 2 * 960 / 1920.f) << "in pixels of a 540x960 window";
    driver.Run(0.05f);
    EXPECT_TRUE(controls.PadShown());
    driver.Run(0.06f);
    EXPECT_FALSE(controls.PadShown());
}

TEST_F(ControlsInALevel, ThePadAlsoHidesAfterASwitchToNoControls) {
    controls.SetInputID(InputType::none);
    EXPECT_TRUE(controls.PadShown());
    driver.Run(0.11f);
    EXPECT_FALSE(controls.PadShown());
}

TEST_F(ControlsInALevel, AFarDragGivesNoMoreThanTheRimAndPullsTheCentreAlong) {
    const float radius = controls.MaxOffset();
    const Vector2 from{100, 480};
    driver.Press(from);
    driver.Step();
    driver.MoveTo(from + Vector2{3 * radius, 0});
    driver.Step();
    // At the rim, less the few percent that the centre has since eased towards the finger.
    EXPECT_LE(controls.DeltaOffsetFinal().x, -0.009f);
    EXPECT_GE(controls.DeltaOffsetFinal().x, -0.01f);
    EXPECT_NEAR(controls.DeltaOffsetFinal().y, 0, 1e-6f);
    driver.Release();
}

TEST_F(ControlsInALevel, TheTapLimitsAreHalfASecondAndATenthOfTheRadius) {
    const float reach = controls.MaxOffset() / 10;
    const Vector2 at{270, 480};
    for (const auto& [seconds, travel, throws] :
         {std::tuple{0.4f, 0.f, true}, {0.6f, 0.f, false}, {0.1f, 0.8f * reach, true}, {0.1f, 1.3f * reach, false}}) {
        // Read anew in each round because the throws of earlier rounds have lowered it.
        const int before = bombs.BombsNonUsedCount();
        driver.Drag(at, at + Vector2{travel, 0}, seconds);
        driver.Run(1);
        EXPECT_EQ(bombs.BombsNonUsedCount() < before, throws) << seconds << " s, " << travel << " px";
    }
}

TEST_F(ControlsInALevel, APauseNeitherTurnsTheViewNorLeavesItLookingAround) {
    const float rest = CameraManager::Instance->ZOffset();
    const Vector2 at{270, 480};
    driver.Press(at);
    driver.Run(0.8f);
    EXPECT_NE(CameraManager::Instance->ZOffset(), rest) << "held still, it looks around";
    driver.MoveTo(at + Vector2{controls.MaxOffset(), 0});
    driver.Step();

    Time::SetTimeScale(0);
    const float path = CameraFollow::Instance->pathPosition();
    driver.Run(1);
    EXPECT_EQ(CameraFollow::Instance->pathPosition(), path);
    Time::SetTimeScale(1);

    // A menu that switches the input off cuts the touch short, and its end is never heard.
    ControlManager::Instance->PauseInput(0.2f);
    driver.Release();
    driver.Run(3);
    // The view must come back by itself within three seconds, although no end of the touch was
    // reported.
    EXPECT_NEAR(CameraManager::Instance->ZOffset(), rest, 0.5f);
}

class ControlsInARocketLevel : public ControlsInALevel {
protected:
    ControlsInARocketLevel() : ControlsInALevel(LvlMode::rocket) {}
};

TEST_F(ControlsInARocketLevel, ATapDoesNothingAndASlideOnlyAims) {
    ASSERT_EQ(controls.ActiveInput(), InputType::rocket);
    const int before = bombs.BombsNonUsedCount();
    driver.Tap({270, 700});
    driver.Run(0.5f);
    EXPECT_EQ(bombs.BombsNonUsedCount(), before);

    driver.Press({200, 400});
    driver.Step();
    driver.MoveTo({400, 300});
    driver.Step();
    // The finger moved by (200, -100), and the aim has the opposite sign on both axes.
    EXPECT_LT(controls.aim().x, 0);
    EXPECT_GT(controls.aim().y, 0);
    driver.Release();
    driver.Run(0.5f);
    EXPECT_EQ(bombs.BombsNonUsedCount(), before);
}

}  // namespace
