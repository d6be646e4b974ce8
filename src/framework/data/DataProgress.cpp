/*
 * Lists the keys of the player's progress. Several values index arrays elsewhere, so their limits
 * matter as much as their starting values.
 */
#include "framework/data/DataProgress.h"

#include "framework/data/SaveKeys.h"

void DataProgress::ListKeys(SaveKeys& keys) {
    keys(FIELD(world_id), 0, Limits::Index(worldCount));
    keys(FIELD(worlds_done), Filled(10, 0).With(0, -1), Limits::indexOrNone);
    keys(FIELD(world_lvls_done), 0);
    keys(FIELD(world_bonus_id), 0);
    keys(FIELD(lvl_bonus_id), 0);
    keys(FIELD(lvl_id), 0, Limits::Index(maxWorldLevels));
    // Ten rows of 32 counters: `StageDone()` indexes them with `world_id` and `lvl_id` unchecked,
    // so the limits of those two must stay within this size.
    keys(FIELD(lvls_done), Filled(10, Filled(maxWorldLevels, 0)));
    keys(FIELD(stage_new), true);
    keys(FIELD(progress_new), false);
    keys(FIELD(lvl_start_first_time), true);
    keys(FIELD(stage_active_id), -1, Limits::indexOrNone);
    keys(FIELD(stage_active_ids), {});
    keys(FIELD(trial_active_id), -1, {-1, worldCount - 1});
    keys(FIELD(bonus_active_id), -1, {-1, worldCount - 1});
    keys(FIELD(stage_total_done), 0);
    keys(FIELD(level_total_done), 0);
    keys(FIELD(main_stage_lvl_id), 0);
    keys(FIELD(trial_lvl_id), 0, Limits::Index(maxWorldLevels));
    // Unlike `trial_lvl_id`, this may be -1, so test it before using it as an index.
    keys(FIELD(bonus_lvl_id), 0, {-1, maxWorldLevels - 1});
    keys(FIELD(stages_done), Filled(512, 0));
    keys(FIELD(stage_total_done_of_day), 0);
    keys(FIELD(game_failed), 0);
}
