/*
 * Walks the league menus in one game and saves a picture at each stop, with "league-" before its
 * name. Between taps it writes scores and rewards straight into the save data and stays away for
 * days, to bring up the results menus. Each tap relies on the menu that the step before left open.
 */
#include "framework/data/SaveComponents.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"

namespace {

const GalleryPage page("league", [](Gallery& gallery) {
    Driver& driver =
        gallery.Launch(DriverOptions::Start::home, [](DriverOptions& options) { options.prepare = Unlocks::All; });
    auto save = [&](const char* name) {
        driver.Run(0.9f);
        gallery.Save(std::string("league-") + name);
    };
    DataTournaments& saved = *DataTournaments::data;
    saved.rank = saved.rank_prev = 2;
    saved.score = 2600;
    driver.Tap("MenuHome/Begin");
    GameLogic::Instance->GameEnded(true);
    driver.RunUntil([&] { return driver.CanTap("MenuFinished/Continue"); });
    save("level-end");

    driver.Restart();
    driver.RunUntil([&] { return driver.CanTap("MenuHome/tournaments"); }, 5);
    // May or may not be in the way, so it is tapped only when it is there.
    if (driver.CanTap("MenuNewUserLvl/Continue")) driver.Tap("MenuNewUserLvl/Continue");
    driver.Tap("MenuHome/tournaments");
    save("table");
    driver.Tap("MenuTournament/Rules");
    save("rules");
    driver.Tap("MenuTournamentRules/Close");

    // Goes through the pointer again, as `saved` was bound before the restart.
    DataTournaments::data->score = 1'000'000;
    DataTournaments::data->rank_rewards[0] = 2;
    driver.StayAway(std::chrono::days(5));
    save("week");
    driver.Tap("MenuTournamentResults/Continue");
    driver.Tap("MenuTournament/Rewards");
    save("rewards");
    driver.Tap("MenuTournamentRankRewards/Close");
    driver.StayAway(std::chrono::days(14));
    driver.Tap("MenuTournamentResults/Continue");
    save("season");
    driver.Tap("MenuTournamentResults/Continue");

    DataTournaments::data->rank_rewards.Fill(0);
    DataTournaments::data->Save();
    driver.SetNetworkTime(false);
    driver.Restart();
    driver.Tap("MenuHome/tournaments");
    save("offline");
});

}  // namespace
