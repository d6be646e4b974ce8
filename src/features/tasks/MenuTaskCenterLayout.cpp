/*
 * Lays out the task popup and links its tabs, badges, rows and chests to the handlers of
 * MenuTaskCenter.
 */
#include "features/tasks/MenuTaskCenter.h"

#include "features/tasks/TaskCenterChest.h"
#include "features/tasks/TaskCenterItem.h"
#include "features/tasks/TaskCenterManager.h"
#include "ui/frame/HighlightItem.h"
#include "ui/kit/Kit.h"

void MenuTaskCenter::Build() {
    Widget popup = AddFrame("task_center", frameHeight);
    text_header = popup["Ribbon"];
    // The tab index is used directly as the task type, so the labels must keep the order of
    // TaskCenterManager::Type.
    tabs = popup.Tabs({"period_daily", "period_weekly", "task_tab_achievements"},
                      [this](int tab) { SelectTaskTypeTab(tab); });
    for (int tab = 0; tab < tabCount; ++tab) highlights[tab] = AddBadge(*tabs, tab);
    // The achievements are the longest list.
    AddGoals<TaskCenterItem, TaskCenterChest>(
        popup, [this] { EndTutorialStep(openChest); }, GoalRow::Shape::named,
        TaskCenterManager::tasksMaxCount(TaskCenterManager::achievements));
}
