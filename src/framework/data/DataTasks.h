#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The task center's counters. Row 0 holds the daily tasks, row 1 the weekly ones, row 2 the achievements.
class DataTasks : public SaveComponent<DataTasks> {
public:
    static constexpr const char* _path = "dataTasks.es3";

    SavedArray<int> tasks_total_coins;  ///< The points of the day and of the week.
    SavedGrid<int> tasks_chests_state;  ///< 1 once opened.
    SavedGrid<int> tasks_type_state;    ///< 1 once claimed; for an achievement, once finished.
    SavedGrid<double> tasks_type_value;
    SavedArray<double> tasks_achievements_passed;  ///< Each achievement's current step, from 1.
    int tasks_seed_dailies = 0;
    int tasks_seed_weeklies = 0;

private:
    void ListKeys(SaveKeys& keys) override;
    void AfterLoad() override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataTasks;
