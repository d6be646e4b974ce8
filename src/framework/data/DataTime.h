#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The days played and the saved timers. A date is 0 for none, or 100 ns ticks since the year 1 with bit 62 set.
class DataTime : public SaveComponent<DataTime> {
public:
    static constexpr const char* _path = "dataTime.es3";

    int days_active = 0;
    SavedArray<bool> days_activity;  ///< This week, from Monday.
    int days_ret = 0;                ///< Days in a row, after the first.
    int64_t days_prev = 0;           ///< This and the next three hold local time.
    int64_t date_launch = 0;
    int64_t date_next_week = 0;
    int64_t date_next_month = 0;
    SavedArray<int64_t> date_timers;  ///< By `TimerType`: when it started, in UTC.
    SavedArray<float> timers;         ///< By `TimerType`: its length in seconds.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataTime;
