/*
 * Keeps the counters, marks and points of all tasks in DataTasks and derives every task and chest
 * state from them on request. Counting only changes a counter; readiness comes from comparing it
 * with the target. A new day or week clears that period's data, while achievements carry on with
 * growing targets.
 */
#include "features/tasks/TaskCenterManager.h"

#include "features/tasks/MenuTaskCenter.h"
#include "features/tasks/TaskTables.h"
#include "framework/data/DataTasks.h"
#include "framework/data/DataUser.h"
#include "framework/events/EventsManager.h"

namespace {

const TaskTables::Row& Task(int type, int id) {
    return TaskTables::byType[type][id];
}

double& Counter(int type, int id) {
    return DataTasks::data->tasks_type_value[type][id];
}

/// Not 0 once a task is claimed, or an achievement finished.
int& Mark(int type, int id) {
    return DataTasks::data->tasks_type_state[type][id];
}

}  // namespace

void TaskCenterManager::OnEnabled() {
    Listen(this, EventName::NewDay, &TaskCenterManager::OnNewDay);
    Listen(this, EventName::NewWeek, &TaskCenterManager::OnNewWeek);
}

void TaskCenterManager::Increase(Type type, int id, double value) {
    const bool locked = DataUser::data->unlockStatus[UnlockType::task_center] == 0;
    // While the task center is locked, only tasks marked always are counted.
    if (!locked || Task(type, id).counted == TaskTables::always) Counter(type, id) += value;
}

void TaskCenterManager::RaiseTo(Type type, int id, double value) {
    // Keeps the best value reached instead of a sum, and does not look at the lock.
    Counter(type, id) = std::max(Counter(type, id), value);
}

int TaskCenterManager::tasksMaxCount(int type) {
    return int(TaskTables::byType[type].size());
}

double TaskCenterManager::GetTaskValue(int type, int id) {
    if (type != achievements) return Task(type, id).target;
    const double step = DataTasks::data->tasks_achievements_passed[id];
    // With target 10 and step 3 the current target is 30. Once marked, the step has already moved
    // past the last claim, hence the minus 1.
    return Task(type, id).target * (Mark(type, id) == 0 ? step : step - 1);
}

TaskState TaskCenterManager::GetTaskItemState(int type, int id) {
    int& mark = Mark(type, id);
    // Take target 10, cap 30 and a counter of 30. Claiming step 20 already sets the mark, but the
    // last claimed target is below the cap, so the task reopens with target 30. After that claim
    // the value is 30 and the mark stays.
    if (mark == 1 && GetTaskValue(type, id) < Task(type, id).cap) mark = 0;
    if (mark != 0) return TaskState::taken;
    return Counter(type, id) >= GetTaskValue(type, id) ? TaskState::ready : TaskState::active;
}

int TaskCenterManager::GetScoreReward(int type, int id) {
    return Task(type, id).reward;
}

void TaskCenterManager::AdvanceAchievement(int id) {
    // The step moves first, so the check below compares the next target with the cap. A cap of 0
    // means the achievement never finishes.
    ++DataTasks::data->tasks_achievements_passed[id];
    const double cap = Task(achievements, id).cap;
    if (cap > 0 && Counter(achievements, id) >= cap && GetTaskValue(achievements, id) >= cap)
        Mark(achievements, id) = 1;
}

ChestState TaskCenterManager::GetTaskChestState(int chest_type, int chest_id) {
    const DataTasks& saved = *DataTasks::data;
    if (saved.tasks_total_coins[chest_type] < GetUnlockCoins(chest_id)) return ChestState::closed;
    return saved.tasks_chests_state[chest_type][chest_id] == 0 ? ChestState::ready : ChestState::opened;
}

bool TaskCenterManager::AnyTasksReady(int type_id) {
    for (int id = 0; id < tasksMaxCount(type_id); ++id) {
        if (GetTaskItemState(type_id, id) == TaskState::ready) return true;
    }
    for (int chest = 0; type_id != achievements && chest < chestCount; ++chest) {
        if (GetTaskChestState(type_id, chest) == ChestState::ready) return true;
    }
    return false;
}

bool TaskCenterManager::AnyTasksReady() {
    return AnyTasksReady(dailies) || AnyTasksReady(weeklies) || AnyTasksReady(achievements);
}

void TaskCenterManager::StartPeriod(Type period) {
    DataTasks& saved = *DataTasks::data;
    saved.tasks_chests_state[period].Fill(0);
    saved.tasks_type_state[period].Fill(0);
    saved.tasks_type_value[period].Fill(0);
    saved.tasks_total_coins[period] = 0;
    // The login is counted after the clearing, or it would be wiped from the new day.
    if (period == dailies) CountOnce(TasksDailies::login, TasksAchievements::login);
    ++(period == dailies ? saved.tasks_seed_dailies : saved.tasks_seed_weeklies);
    saved.Save();
    if (MenuTaskCenter::Instance) MenuTaskCenter::Instance->RefreshMenu();
}
