#pragma once

#include "playtest/Driver.h"
#include "playtest/Player.h"

/// Plays the game from its loading screen for days on end, as someone who takes all that is free.
class Campaign {
public:
    struct Plan {
        int levels = 12;  ///< Attempts; bonus levels come on top.
        int days = 1;
        LevelBot::Aim aim = LevelBot::Aim::skilled;
    };
    struct Resets {
        int days = 0, weeks = 0, months = 0;
        bool operator==(const Resets&) const = default;
    };
    struct Result {
        int played = 0, won = 0;
        std::set<int> worlds;  ///< That were played in.
        std::vector<UnlockType> unlocked;
        Resets resets;  ///< After those of the first launch.
        Player::Notes notes;
        std::vector<std::string> errors;  ///< From the log.
        int failedSaves = 0;
    };

    /// The first day is a Wednesday, five days before a new season and a week before a new month.
    Campaign(DriverOptions options, Plan plan);

    Result Run();

private:
    class Witness;

    void AwaitMainScene();
    /// Restarts the game after a dead end.
    void Recover();
    void PlayDay(int untilPlayed);
    /// Every other night the game is closed; in between it runs across midnight.
    void PassNight(int night);

    Plan plan;
    Driver driver;
    Player player;
    Result result;
};
