/*
 * Fills one row with a task's progress, text and reward, and handles its button. PrepareTask must
 * run first, since it stores the type that TaskAction uses together with the row's id.
 */
#include "features/tasks/TaskCenterItem.h"

#include "engine/locale/Localization.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataTasks.h"
#include "ui/frame/MenuRewards.h"
#include "ui/frame/MenuScreen.h"
#include "ui/frame/RewardBundle.h"

#include <fmt/format.h>

using Tasks = TaskCenterManager;

void TaskCenterItem::PrepareTask(int task_type_id) {
    taskTypeID = task_type_id;
    // First, because asking can reopen an achievement and so move its target.
    const TaskState state = Tasks::GetTaskItemState(taskTypeID, id);
    const double target = Tasks::GetTaskValue(taskTypeID, id),
                 count = DataTasks::data->tasks_type_value[taskTypeID][id];
    const std::string name =
        Replaced(Tr(fmt::format("task{}_name{}", taskTypeID, id)), "%", Highlighted(fmt::format("{:.0f}", target)));
    const bool clamped = taskTypeID != Tasks::achievements;  // Achievements show how far they have gone beyond.
    // A daily task with target 5 and count 7 shows 5 of 5, while an achievement shows 7 of 5.
    Show({clamped ? std::min(count, target) : count, target, name, Tr("task_gonow")},
         Tasks::TaskReward(taskTypeID, id));
    SetTaskState(state);
}

void TaskCenterItem::SetTaskState(TaskState state) {
    SetState(state);
}

bool TaskCenterItem::TaskAction() const {
    // The grant waits until the reward popup closes, so the task can still look ready; this stops
    // a second claim meanwhile.
    if (MenuRewards::Instance->IsShow()) return false;
    MenuScreen::Click();
    if (state() == TaskState::active) {
        Tasks::TaskGoNow(taskTypeID, id);
        return false;
    }
    Tasks::PrepareTaskItem(taskTypeID, id);
    return true;
}
