/*
 * Checks where the camera stands, how it answers a finger and how slowed time recovers, on a scene
 * that holds only the managers needed for that. BeginLevel plays the part of a level by passing a
 * height and a radius to the orbit, and the tests then drive the touches and compare world points
 * with their place on the screen.
 */
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControlManagerGame.h"
#include "framework/data/DataManager.h"
#include "framework/events/EventsManager.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/level/GameData.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/CameraManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

/// The cameras and the controls around an empty level.
class CameraTest : public testing::Test {
protected:
    CameraTest() {
        Node::Create("Events").Add<EventsManager>();
        Node::Create("Touches").Add<ControlManager>().PauseInput(0);
        DataManager::Build(Node::Create("Saves"));
        cameras = CameraManager::Build(Node::Create("View"));
        orbit = CameraFollow::Instance;
        Node::Create("Bombs").Add<BombManager>();
        // Needs the main camera, so the view has to be built before the controls.
        Node::Create("Controls").Add<ControlManagerGame>(*Camera::main());
        BeginLevel(100, 45);
    }

    /// `reach` is that of the blocks' centres.
    void BeginLevel(float top, float reach) {
        // BeginLevel(100, 45) gives the orbit a height of 164 and a radius of 65.25.
        orbit->SetHeight(top + 64);
        orbit->SetRadius(reach * 1.45f);
        orbit->BeginCamera();
        // Six seconds let the camera come to rest before anything is measured.
        driver.Run(6);
    }

    Driver driver{{.start = DriverOptions::Start::emptyScene}};
    Ref<CameraManager> cameras;
    Ref<CameraFollow> orbit;
};

TEST_F(CameraTest, TheOrbitStandsOffByTheLevelsRadiusAndAimsOverItsMiddle) {
    for (const auto& [size, fieldOfView] :
         {std::pair{Vector2Int{540, 960}, 64.0f}, {{450, 1000}, 68.2f}, {{1280, 720}, 48.0f}}) {
        Platform::Instance->Resize(size);
        for (const auto& [top, reach] : {std::pair{60.0f, 30.0f}, {100, 60}, {160, 25}}) {
            SCOPED_TRACE(fmt::format("{} high in a window {} wide", top, size.x));
            BeginLevel(top, reach);
            const Camera& camera = *Camera::main();
            EXPECT_NEAR(camera.fieldOfView, fieldOfView, 0.1f);
            // The path's 40, the level's radius and the in-level offset's 50 behind the orbit.
            const Vector3 eye = camera.node().position();
            // A reach of 30 gives 40 + 43.5 + 50 = 133.5 from the axis, whatever the window's
            // shape.
            EXPECT_NEAR(std::hypot(eye.x, eye.z), 40 + reach * 1.45f + 50, 1);
            // Halfway up, the swipe's range puts the aim at half of three quarters of the level's height.
            const Vector2 aim = Vector2{camera.WorldToScreenPoint({0, (top + 64) * 0.75f / 2, 0})} / Vector2{size};
            EXPECT_NEAR(aim.x, 0.5f, 0.01f);
            EXPECT_NEAR(aim.y, 0.5f, 0.01f);
        }
    }
}

TEST_F(CameraTest, ASlideTurnsTheLevelWithTheFingerAndStaysWithinItsHeight) {
    const Vector2 middle{270, 480};
    driver.Drag(middle, {400, 100});
    EXPECT_EQ(orbit->pathPosition(), 0) << "no scheme is chosen yet";

    ControlManagerGame::Instance->SetInputID(InputType::generic);
    // A point 40 units from the axis on the side facing the camera, with the height removed. It
    // has to be taken before the drag, as CamPos changes with it.
    const Vector3 front = Normalized(cameras->CamPos * Vector3{1, 0, 1}) * 40.0f;
    driver.Drag(middle, middle + Vector2{100, 0});
    driver.Run(3);
    EXPECT_GT(Camera::main()->WorldToScreenPoint(front).x, middle.x + 40);
    // The position started at 0, so a value near the top of the range means that the orbit turned
    // backwards and wrapped round.
    EXPECT_GT(orbit->pathPosition(), 0.75f);

    const auto heightAfter = [&](float fromY, float toY) {
        // Three drags of 840 pixels are meant to run into the limit, so that the height read is
        // the end of the range.
        for (int i = 0; i < 3; ++i) driver.Drag({270, fromY}, {270, toY}, 0.6f);
        driver.Run(2);
        return orbit->GetHeight();
    };
    const float highest = heightAfter(900, 60);
    // The whole range is 100 + 64, the height that BeginLevel set.
    EXPECT_NEAR(highest - heightAfter(60, 900), 164, 0.5f);
    EXPECT_GT(cameras->CamPos.y, 5);
}

TEST_F(CameraTest, HoldingStepsBackUntilTheFingerLiftsEvenIfAMenuTookIt) {
    ControlManagerGame::Instance->SetInputID(InputType::generic);
    for (bool menuPausesInput : {false, true}) {
        driver.Press({270, 480});
        driver.Run(6);
        EXPECT_NEAR(cameras->ZOffset(), -200, 0.1f);
        // In the second round the input is paused while the finger is still down. The release must
        // be noticed all the same, or the offset would stay at -200 instead of returning to -50.
        if (menuPausesInput) ControlManager::Instance->PauseInput(0.2f);
        driver.Release();
        driver.Run(4);
        EXPECT_NEAR(cameras->ZOffset(), -50, 0.1f);
    }
}

TEST_F(CameraTest, APauseHoldsUntilItIsLiftedAndTimeThenClimbsBack) {
    cameras->SlowMoActivate(std::numeric_limits<float>::infinity(), 0);
    driver.Run(2);
    EXPECT_EQ(Time::timeScale(), 0);
    // A duration of 0 replaces the endless one and so lifts the pause.
    cameras->SlowMoActivate(0, 0);
    driver.Step(51);
    // The scale climbs by about 0.01 a step, so 51 steps bring it near 0.5 and the 103 in total
    // bring it to 1. The tolerance allows for about one step.
    EXPECT_NEAR(Time::timeScale(), 0.5f, 0.011f);
    driver.Step(52);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(cameras->isSlowMoActive);
}

TEST_F(CameraTest, TheCannonSlidesToItsPlaceFromEitherSide) {
    GameData::data->LevelMode = LvlMode::cannon;
    for (float start : {0.1f, 0.7f, 0.95f}) {
        // The input is a difference, so the current position is subtracted to reach the wanted
        // start. 0.1 lies below the cannon's 0.365, the other two above it.
        orbit->SetInput({start - orbit->pathPosition(), 0});
        BeginLevel(100, 45);
        EXPECT_NEAR(orbit->pathPosition(), 0.365f, 0.001f);
    }
}

}  // namespace
