/*
 * Plays the first level to check which touches throw or detonate, and how the two hands and the
 * held bomb follow. The fixture's constructor waits for control and throws one bomb, so its tests
 * begin with a bomb already placed. They then act through real touches or call the hands directly,
 * and compare animator states, bomb counts and screen positions.
 */
#include "content/bombs/BombLooks.h"
#include "engine/anim/Animator.h"
#include "engine/core/Enum.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControlManagerGame.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/view/HandsLogic.h"
#include "playtest/Driver.h"
#include "ui/level/MenuHelpIngame.h"

#include <gtest/gtest.h>

namespace {

/// Plays the first level, which starts by itself and with sticky bombs.
class HandsTest : public testing::Test {
protected:
    HandsTest() {
        // Both conditions are needed: a tap made before bombs can be thrown or before input is
        // active would not place the first bomb.
        EXPECT_TRUE(driver.RunUntil(
            [] { return BombManager::Instance->CanThrow() && ControlManager::Instance->inputActive(); }));
        MenuHelpIngame::Instance->HideHelp();
        driver.Run(2);
        driver.Tap(target);
        driver.Run(1);
    }

    // The detonator hand comes first, then the throwing hand.
    std::string States() const { return fmt::format("{} {}", rig.detonatorHand->state(), rig.throwingHand->state()); }
    // Projected anew on each call, so a tap still lands on the detonator after the window is
    // resized or the hand has moved.
    Vector2 Detonator() const { return Camera::main()->WorldToScreenPoint(rig.rend_detonator->node().position()); }

    Driver driver;
    const Vector2 target{270, 480};
    // These references are bound after driver has been built, which brings the managers into
    // being.
    BombManager& bombs = *BombManager::Instance;
    HandsLogic& hands = *HandsLogic::Instance;
    const HandsRig& rig = hands.rig;
};

TEST_F(HandsTest, OnlyAShortStillTapThrows) {
    ASSERT_EQ(bombs.BombPlacedCount(), 1);
    // Held still but for 0.6 seconds, which is too long. The next drag is short in time but moves
    // 20 pixels, which is too far, while 12 pixels still pass as a tap.
    driver.Drag(target, target, 0.6f);
    driver.Drag(target, target + Vector2{20, 0}, 0.1f);
    EXPECT_EQ(bombs.BombPlacedCount(), 1);
    driver.Drag(target, target + Vector2{12, 0}, 0.1f);
    EXPECT_EQ(bombs.BombPlacedCount(), 2);
    ControlManagerGame::Instance->SetInputID(InputType::none);
    driver.Tap(target);
    EXPECT_EQ(bombs.BombPlacedCount(), 2);
}

TEST_F(HandsTest, ATapOnTheDetonatorDetonatesInAnyWindowButNotWithTheCannon) {
    EXPECT_EQ(States(), "gen_idle gen_idle");
    Platform::Instance->Resize({1280, 720});
    ControlManagerGame::Instance->SetInputID(InputType::cannon);
    driver.Run(1);
    driver.Tap(Detonator());
    // With the cannon the same spot is an ordinary target: the tap adds a bomb to the one already
    // placed instead of setting it off.
    EXPECT_EQ(bombs.BombPlacedCount(), 2);

    ControlManagerGame::Instance->SetInputID(InputType::generic);
    driver.Run(1);
    const int left = bombs.BombsNonUsedCount();
    driver.Tap(Detonator());
    driver.Step();
    EXPECT_EQ(States(), "press gen_idle");
    driver.Run(1);
    EXPECT_EQ(States(), "hidden gen_idle");
    EXPECT_EQ(bombs.BombPlacedCount(), 0);
    // The unused bombs are as many as before, so the detonating tap was not also taken for a
    // throw.
    EXPECT_EQ(bombs.BombsNonUsedCount(), left);
}

TEST_F(HandsTest, PlacedBombsStayWithinReach) {
    const auto reachable = [&] {
        driver.Run(1);
        // Reachable means that the detonator is both active and inside the 540 by 960 window.
        return rig.rend_detonator->running() && Rect{{0, 0}, {540, 960}}.Contains(Detonator());
    };
    hands.SetHandsType(BombType::black);
    EXPECT_TRUE(reachable());
    EXPECT_EQ(States(), "hidden black_idle");
    hands.SetHandsType(BombType::ball);
    EXPECT_FALSE(reachable());
    hands.SetNoBombs();
    EXPECT_TRUE(reachable());
    EXPECT_EQ(States(), "gen_idle hidden");
}

TEST_F(HandsTest, TheLastThrowBringsTheNextBombAndTheFinishOverridesIt) {
    const auto holdsBomb = [&] { return rig.rend_bombs[int(BombType::gen)]->running(); };
    // The second throw comes 0.4 seconds after the first and must start the wait again. The hand
    // is still empty 0.4 seconds after it and full at 0.55, so the next bomb arrives between the
    // two.
    for (int i = 0; i < 2; ++i) {
        hands.HandsThrow();
        driver.Run(0.4f);
        EXPECT_FALSE(holdsBomb());
    }
    driver.Run(0.15f);
    EXPECT_TRUE(holdsBomb());

    hands.HandsThrow();
    hands.FinishIt();
    // A throw after the finish has begun must neither change the pose nor bring another bomb.
    hands.HandsThrow();
    driver.Run(1);
    EXPECT_EQ(States(), "finish_it_idle finish_it_idle");
    EXPECT_FALSE(holdsBomb());
}

TEST_F(HandsTest, TheHeldBombsWearTheirSkinsWithoutTheRimOfAThrownBomb) {
    for (BombType type : {BombType::gen, BombType::ball, BombType::barrel}) {
        // The held bomb has a material of its own: it shares the tint with the thrown one, but its
        // silhouette must be fully transparent.
        const Material &held = *rig.rend_bombs[int(type)]->material(), &thrown = *BombLooks::Chosen(type);
        EXPECT_GT(thrown.silhouette.a, 0) << EnumName(type);
        EXPECT_EQ(held.silhouette.a, 0) << EnumName(type);
        EXPECT_EQ(held.tint, thrown.tint) << EnumName(type);
    }
}

TEST(HandsSway, TheHandsStayInViewWhileTheCameraLeapsToANewLevel) {
    Driver driver;
    float farthest = 0;
    const Node& hands = HandsLogic::Instance->node();
    for (int frame = 0; frame < 600 && BombManager::Instance->BombPlacedCount() == 0; ++frame) {
        driver.Step();
        // Keeps the largest distance over the whole run, as a jump of a single frame would not
        // show in the final position.
        farthest = std::max(farthest, glm::length(hands.localPosition()));
    }
    EXPECT_LT(farthest, 0.5f) << "units from where they rest in front of the camera";
}

}  // namespace
