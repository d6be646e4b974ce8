/*
 * Walks through the patrol rewards, the daily rewards and the fortune wheel in one game, with days
 * passing in between. Screens are opened by taps from the hub, so each has to be closed before the
 * next hub button can be used.
 */
#include "framework/data/SaveComponents.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"

using namespace std::chrono_literals;

namespace {

const GalleryPage page("daily", [](Gallery& gallery) {
    Driver& driver =
        gallery.Launch(DriverOptions::Start::home, [](DriverOptions& options) { options.prepare = Unlocks::All; });
    Unlocks::Set(UnlockType::special_offers, 0);  // Or one pops up as the days pass.
    auto open = [&](const char* button, const char* name) {
        driver.Tap(button);
        driver.Run(0.7f);
        gallery.Save(std::string("daily-") + name);
    };
    open("MenuHome/patrol_rewards", "patrol-empty");
    driver.Tap("MenuPatrolRewards/Close");
    // Three separate absences of a day each, not one of 72 hours, so the game sees every return.
    for (int day = 0; day < 3; ++day) driver.StayAway(24h);
    DataRewards::data->daily_rewards[2] = true;
    open("MenuHome/daily_rewards", "rewards");
    driver.Tap("MenuDailyRewards/Close");

    open("MenuHome/patrol_rewards", "patrol");
    open("MenuPatrolRewards/Quick", "patrol-quick");
    // The quick earnings were opened from within the patrol screen, so two screens have to be
    // closed.
    driver.Tap("MenuPatrolQuickEarnings/Close");
    driver.Tap("MenuPatrolRewards/Close");

    // Takes the wheel back from the tester's unlock to step 1 for the picture of its first
    // opening.
    Unlocks::Set(UnlockType::fortune_wheel, 1);
    open("MenuHome/fortune_wheel", "wheel-first");
    driver.Tap("MenuFortune/Spin");
    driver.CloseRewards();
    driver.Run(0.5f);
    gallery.Save("daily-wheel");
    driver.Tap("MenuFortune/Close");
    // Marks all rewards at once, which saves spinning for each of them.
    DataFortune::data->rewards_state.Fill(true);
    open("MenuHome/fortune_wheel", "wheel-done");
});

}  // namespace
