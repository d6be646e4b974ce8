/*
 * Checks the hint that teaches swiping in a level: when it is shown, what a tap does meanwhile and
 * what makes it go away. In the first test the hint holds back throws until enough has been
 * swiped; in the second it is a mere reminder that a throw closes.
 */
#include "ui/level/MenuHelpIngame.h"
#include "engine/audio/Audio.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(SwipeHint, ARefusedTapPointsAtItAndEverySwipeCountsTowardsIt) {
    Driver driver;
    ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->GameStarted > 0; }));
    driver.Run(1);
    const MenuHelpIngame& hint = *MenuHelpIngame::Instance;
    ASSERT_TRUE(hint.ShowsSwipeHint());
    std::vector<std::string> heard;
    Audio::Instance->onPlay = [&](const AudioSource&, const AudioClip& clip) { heard.push_back(clip.name); };

    // Counted before the tap, since a refused tap must leave the number unchanged.
    const int bombs = BombManager::Instance->BombsNonUsedCount();
    driver.Tap({270, 500});
    driver.Run(0.3f);
    EXPECT_EQ(BombManager::Instance->BombsNonUsedCount(), bombs);
    EXPECT_TRUE(
        std::ranges::any_of(heard, [](const std::string& name) { return name.starts_with("interface/click_locked"); }));

    driver.Drag({200, 500}, {340, 500}, 0.5f);
    EXPECT_NEAR(hint.SwipeProgress(), 0.5f, 0.1f) << "a short swipe shows how far it got";
    EXPECT_TRUE(hint.ShowsSwipeHint());
    // Distance adds up whatever the direction: 140 to the right filled half, and 140 back fills
    // the rest.
    driver.Drag({340, 500}, {200, 500}, 0.7f);
    EXPECT_FALSE(hint.ShowsSwipeHint());
}

TEST(SwipeHint, AWinnerIsRemindedOnceARunWithoutBeingKeptFromTapping) {
    Driver driver{{.start = DriverOptions::Start::home}};
    driver.Restart();
    const MenuHelpIngame& hint = *MenuHelpIngame::Instance;
    // A failed ASSERT returns from this lambda alone, not from the test, and needs it to return
    // void.
    auto begin = [&driver] {
        ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuHome/Begin"); }));
        driver.Tap("MenuHome/Begin");
        ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->InGame; }));
        driver.Run(1);
    };

    begin();
    ASSERT_TRUE(hint.ShowsSwipeHint());
    const int bombs = BombManager::Instance->BombsNonUsedCount();
    driver.Tap({270, 500});
    driver.Run(0.3f);
    EXPECT_LT(BombManager::Instance->BombsNonUsedCount(), bombs);
    EXPECT_FALSE(hint.IsShow()) << "the tap that throws closes it";

    GameLogic::Instance->GameEnded(false);
    driver.Run(3);
    driver.Tap("MenuFinished/Continue");
    // Begins a second level without a restart, so the reminder is already spent.
    begin();
    EXPECT_FALSE(hint.IsShow()) << "once a run";
}

}  // namespace
