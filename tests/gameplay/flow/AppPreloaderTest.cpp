/*
 * Starts the loading screen and checks when it announces its stages and when it disappears. Ear
 * counts the two preload events, while the tests advance the driver, raise GamePrepared themselves
 * or leave it out, and watch the screen through a Ref.
 */
#include "gameplay/flow/AppPreloader.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/EventsManager.h"
#include "gameplay/flow/AppLoaded.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

struct Ear : Component {
    void OnEnabled() override {
        Listen(this, EventName::PreloadFinished, &Ear::OnFinished);
        Listen(this, EventName::PreloadDelay, &Ear::OnDelay);
    }
    void OnFinished() { ++finished; }
    void OnDelay() { ++delays; }

    int finished = 0, delays = 0;
};

/// The real loading screen in front of a main scene that only announces itself.
struct Preloader : testing::Test {
    Preloader() {
        Scenes::Instance->Register(Game::mainScene, [](Node& scene) { scene.AddChild("Loaded").Add<AppLoaded>(); });
        // The listener has to survive the change from the loading scene to the main one, or the
        // later events would go uncounted.
        Scenes::Instance->KeepAcrossScenes(ear.node());
    }

    Driver driver{{.start = DriverOptions::Start::loadingScreen}};
    Ear& ear = Node::Create("Ear").Add<Ear>();
    // Turns false once the screen is destroyed, which is how a finished fade is recognised below.
    Ref<AppPreloader> preloader = EventsManager::Instance->node().scene().GetInChildren<AppPreloader>();
};

TEST_F(Preloader, RunsItsBarThenHoldsUntilTheGameIsPrepared) {
    driver.Run(2.3f);
    EXPECT_EQ(ear.finished, 1);
    EXPECT_EQ(ear.delays, 0);
    ASSERT_TRUE(driver.RunUntil([&] { return ear.delays > 0; }, 8));
    driver.Run(2);
    // Two seconds more must neither repeat the event nor take the screen down, as GamePrepared has
    // not been raised here.
    EXPECT_EQ(ear.delays, 1);
    EXPECT_TRUE(driver.Shows("100%"));
    EXPECT_TRUE(driver.Shows("v.1."));
}

TEST_F(Preloader, AnEarlyGamePreparedFadesOnlyAfterTheBarEvenWithTimeStopped) {
    driver.Run(1);
    EventsManager::Instance->TriggerEvent(EventName::GamePrepared);
    ASSERT_TRUE(driver.RunUntil([&] { return ear.delays > 0; }, 10));
    EXPECT_EQ(preloader->node().Get<CanvasGroup>()->alpha, 1);
    Time::SetTimeScale(0);
    // The scale is 0, so the fade can only advance on unscaled time: the screen still exists after
    // 25 steps and is gone after the 26th.
    driver.Step(25);
    EXPECT_TRUE(preloader);
    driver.Step();
    EXPECT_FALSE(preloader);
}

TEST_F(Preloader, AFullBarWaitsForTheScene) {
    preloader->InitializationDelay = 0;
    ASSERT_TRUE(driver.RunUntil([&] { return ear.delays > 0; }));
    // Even without the initial delay, PreloadFinished must have been heard once by the time
    // PreloadDelay comes.
    EXPECT_EQ(ear.finished, 1);
}

}  // namespace
