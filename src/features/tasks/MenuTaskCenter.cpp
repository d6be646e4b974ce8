/*
 * Runs the task popup, whose three tabs share one points bar and one set of rows. Opening it or
 * choosing a tab sets selectedTaskType, and Redraw then refills everything from that value.
 * RefreshHighlights can also run alone, to update badges and chests without touching the rows.
 */
#include "features/tasks/MenuTaskCenter.h"

#include "features/tasks/TaskCenterChest.h"
#include "features/tasks/TaskCenterItem.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataTasks.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/HighlightItem.h"
#include "ui/frame/RewardBundle.h"
#include "ui/kit/TabBar.h"

#include <fmt/format.h>

using Tasks = TaskCenterManager;

void MenuTaskCenter::ShowMenu() {
    if (!OpenOverHub()) return;
    int tab = selectedTaskType;
    // Counting down lets the lowest ready tab win: if tabs 0 and 2 are ready, 0 is chosen.
    for (int type = tabCount - 1; type >= 0; --type) {
        if (Tasks::AnyTasksReady(type)) tab = type;
    }
    ApplyNewTaskType(tab);
}

void MenuTaskCenter::ApplyNewTaskType(int id) {
    selectedTaskType = id;
    RefreshMenu();
}

bool MenuTaskCenter::isPeriodTab() const {
    return selectedTaskType != Tasks::achievements;
}

void MenuTaskCenter::Redraw() {
    tabs->Select(selectedTaskType);
    text_header->SetTerm(fmt::format("task_type_name{}", selectedTaskType));
    chestBar->node().SetActive(isPeriodTab());
    objTimer->SetActive(isPeriodTab());
    countdown->Follow(selectedTaskType == Tasks::dailies ? TimerType::day_refresh : TimerType::week_refresh,
                      Lead("task_timer"));
    RefreshHighlights();
    for (int id = 0; id < int(rows.size()); ++id) {
        id < Tasks::tasksMaxCount(selectedTaskType) ? RowOf<TaskCenterItem>(id).PrepareTask(selectedTaskType)
                                                    : rows[id]->Hide();
    }
    // Sorting comes after the loop because PrepareTask sets the row states.
    SortRows();

    // With no row to point at, the step ends instead of holding up the tutorial. The step is read
    // again below, so a change made here takes effect at once.
    if (TutorialStep() == claimTask && !PointAtFirstRow("help_task_center1")) EndTutorialStep(claimTask);
    if (TutorialStep() == openChest && isPeriodTab()) PointAtReadyChest("help_task_center2");
}

void MenuTaskCenter::RefreshHighlights() {
    for (int type = 0; type < tabCount; ++type) highlights[type]->SetHighlight(Tasks::AnyTasksReady(type));
    if (!isPeriodTab()) return;
    int& points = DataTasks::data->tasks_total_coins[selectedTaskType];
    // Caps the saved points themselves at the last chest's threshold, 20 * 7 = 140, so 150 becomes
    // 140.
    points = std::min(points, Tasks::GetUnlockCoins(Tasks::chestCount - 1));
    chestBar->Show(selectedTaskType == Tasks::dailies ? "points_daily" : "points_weekly", points,
                   Tasks::GetUnlockCoins(0));
    for (int id = 0; id < ChestBar::chestCount; ++id) {
        chestBar->ChestOf<TaskCenterChest>(id).PrepareChest(selectedTaskType, id);
    }
}

void MenuTaskCenter::SelectTaskTypeTab(int id) {
    if (id == selectedTaskType) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    ApplyNewTaskType(id);
}

void MenuTaskCenter::TaskAction(int id) {
    // The tutorial step ends only on a claim, not when an active task sends the player elsewhere.
    if (RowOf<TaskCenterItem>(id).TaskAction()) EndTutorialStep(claimTask);
}
