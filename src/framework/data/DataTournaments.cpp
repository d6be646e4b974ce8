/*
 * Lists the league's fields with their defaults and the ranges that a file may hold; a value
 * outside its range falls back to the default.
 */
#include "framework/data/DataTournaments.h"

#include "framework/data/SaveKeys.h"

void DataTournaments::ListKeys(SaveKeys& keys) {
    constexpr Limits points{0, 1e8}, weeks{0, 10'000}, league = Limits::Index(leagueCount);
    keys(FIELD(names), Filled(maxCount, std::string{}));
    keys(FIELD(scores), Filled(maxCount, 0), points);
    keys(FIELD(sync_type), Filled(maxCount, 0.0f), {0, 15});
    keys(FIELD(days_synced), Filled(7, 0));
    keys(FIELD(weeks_synced), 0, weeks);
    // The range has to admit -1, or a league not yet set up would be logged as unusable.
    keys(FIELD(season_id), -1, {-1, weeks.max});
    keys(FIELD(rank), 0, league);
    keys(FIELD(rank_saved), 0, league);
    keys(FIELD(rank_prev), 0, league);
    keys(FIELD(rank_best), 0, league);
    // Counted from 0, 99 opponents and the player fill places 0 to 99, so the default of 100 lies
    // past the last.
    keys(FIELD(position), maxCount + 1, {0, maxCount + 1});
    keys(FIELD(rank_rewards), Filled(leagueCount - 1, 0), {0, 2});
    keys(FIELD(exp_daily), Filled(7, 0), points);
    keys(FIELD(score), 0, points);
    keys(FIELD(sync_diff), 0, {0, 15});
    keys(FIELD(new_season), false);
    keys(FIELD(new_week), false);
    keys(FIELD(reset_rank_rewards), false);
}
