/*
 * Lists the days played and the timers with their defaults, where 0 stands for no date.
 */
#include "framework/data/DataTime.h"

#include "framework/data/SaveKeys.h"

void DataTime::ListKeys(SaveKeys& keys) {
    keys(FIELD(days_active), 0);
    keys(FIELD(days_activity), Filled(7, false));
    keys(FIELD(days_ret), 0);
    keys(FIELD(days_prev), 0);
    keys(FIELD(date_launch), 0);
    keys(FIELD(date_next_week), 0);
    keys(FIELD(date_next_month), 0);
    keys(FIELD(date_timers), Filled(16, int64_t{0}));
    // The usual amounts start at 0, but these may be negative.
    keys(FIELD(timers), Filled(16, 0.0f), {-1e9, 1e9});
}
