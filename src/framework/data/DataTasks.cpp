/*
 * Lists the task counters with their defaults and, after a file has been read, caps the
 * achievement counters that run too far ahead of their step.
 */
#include "framework/data/DataTasks.h"

#include "engine/core/Log.h"
#include "features/tasks/TaskTables.h"
#include "framework/data/SaveKeys.h"

void DataTasks::ListKeys(SaveKeys& keys) {
    // Rows 0 and 1 get 24 entries and row 2 gets 32, the same length as the achievements' steps.
    const auto taskRows = []<class T>(T value) { return Filled(3, Filled(24, value)).With(2, Filled(32, value)); };
    SavedGrid<double> progress = taskRows(0.0);
    progress[2][TasksAchievements::reach_player_level] = 1;

    keys(FIELD(tasks_total_coins), Filled(2, 0));
    keys(FIELD(tasks_chests_state), Filled(2, Filled(7, 0)));
    keys(FIELD(tasks_type_state), taskRows(0));
    keys(FIELD(tasks_type_value), progress);
    keys(FIELD(tasks_achievements_passed), Filled(32, 1.0), {1, 1e9});
    keys(FIELD(tasks_seed_dailies), 128);
    keys(FIELD(tasks_seed_weeklies), 512);
}

void DataTasks::AfterLoad() {
    // An achievement pays one step a claim. A counter far past its step is no play's, and would ask for claim after
    // claim without end.
    constexpr double mostStepsAhead = 10;
    SavedArray<double>& counters = tasks_type_value[2];
    // Goes by the table's length, since a file can make the saved arrays longer than the table.
    for (size_t id = 0; id < std::size(TaskTables::achievements); ++id) {
        // With a target of 50 at step 3, the counter may reach 50 * (3 + 10) = 650.
        const double most = TaskTables::achievements[id].target * (tasks_achievements_passed[id] + mostStepsAhead);
        if (counters[id] <= most) continue;
        Log::Warning("{}: achievement {} counts {}, beyond any play; it is taken down to {}", _path, id, counters[id],
                     most);
        counters[id] = most;
    }
}
