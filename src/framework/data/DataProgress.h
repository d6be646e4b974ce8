#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// Where the player stands among the worlds, stages and levels.
class DataProgress : public SaveComponent<DataProgress> {
public:
    static constexpr const char* _path = "dataProgress.es3";
    static constexpr int worldCount = 9;
    static constexpr int maxWorldLevels = 32;

    int world_id = 0;
    SavedArray<int> worlds_done;  ///< The first starts at -1, which makes world 0 the first choice.
    int world_lvls_done = 0;      ///< Wins in the current stage. Bonus levels can take it beyond 2.
    int world_bonus_id = 0;       ///< Unused.
    int lvl_bonus_id = 0;         ///< Unused.
    int lvl_id = 0;
    SavedGrid<int> lvls_done;   ///< By world, then level.
    bool stage_new = false;     ///< The next main level is in a new world.
    bool progress_new = false;  ///< The home path has a walk to show.
    bool lvl_start_first_time = false;
    int stage_active_id = 0;            ///< Unused.
    std::vector<int> stage_active_ids;  ///< Unused.
    int trial_active_id = 0;            ///< A world, or -1.
    int bonus_active_id = 0;            ///< A world, or -1.
    int stage_total_done = 0;
    int level_total_done = 0;
    int main_stage_lvl_id = 0;
    int trial_lvl_id = 0;
    int bonus_lvl_id = 0;
    SavedArray<int> stages_done;      ///< Unused.
    int stage_total_done_of_day = 0;  ///< `stage_total_done` when the day began; sizes the daily rewards.
    int game_failed = 0;              ///< Levels lost in a row.

    /// The current level's completion counter.
    int& StageDone() { return lvls_done[world_id][lvl_id]; }

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataProgress;
