#include "framework/data/DataTasks.h"

#include "features/tasks/TasksAchievements.h"
#include "framework/data/SaveKeys.h"

void DataTasks::ListKeys(SaveKeys& keys) {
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
