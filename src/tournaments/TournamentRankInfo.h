#pragma once

#include <string>

/// One row of the league's table.
struct TournamentPlayer {
    static constexpr int playerID = 99;

    int id = 0;  ///< An opponent's slot in the save, or `playerID`.
    int score = 0;
    std::string name;
};

/// What a place in the table means in the player's league.
struct TournamentRankInfo {
    enum Zone { podium, promotes, stays, relegated };

    Zone rank_state = stays;
    int gift_state = 0;  ///< 0 to 2 for the first three places, down to 5 at the bottom.
};
