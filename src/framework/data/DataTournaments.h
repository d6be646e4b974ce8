#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The weekly league: the opponents, the player's score and the season.
class DataTournaments : public SaveComponent<DataTournaments> {
public:
    static constexpr const char* _path = "dataTournaments.es3";
    static constexpr int maxCount = 99;  ///< Opponents.
    static constexpr int leagueCount = 8;

    SavedArray<std::string> names;
    SavedArray<int> scores;
    SavedArray<float> sync_type;  ///< How fast each opponent scores.
    SavedArray<int> days_synced;  ///< Hours already simulated on each weekday.
    int weeks_synced = 0;         ///< The week being played.
    int season_id = 0;            ///< -1 until the league is set up.
    int rank = 0;
    int rank_saved = 0;            ///< Reached by the last promotion.
    int rank_prev = 0;             ///< Shown with the last results.
    int rank_best = 0;             ///< Of this season.
    int position = 0;              ///< At the close of the last week, from 0.
    SavedArray<int> rank_rewards;  ///< The `TaskState` of each one-time reward.
    SavedArray<int> exp_daily;     ///< From Monday.
    int score = 0;
    int sync_diff = 0;        ///< The strength of the opponents.
    bool new_season = false;  ///< Results are waiting to be shown.
    bool new_week = false;    ///< Likewise.
    bool reset_rank_rewards = false;

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataTournaments;
