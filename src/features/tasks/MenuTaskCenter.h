#pragma once

#include "features/goals/GoalsPopup.h"

class HighlightItem;
class TabBar;

/// The daily tasks, the weekly tasks and the achievements, a tab each. The tabs share one bar and one list.
class MenuTaskCenter : public GoalsPopup, public SingleInstance<MenuTaskCenter> {
public:
    MenuTaskCenter() : GoalsPopup({.feature = UnlockType::task_center, .placement = PlacementType::TasksCenter}) {}

    /// On the first tab that has something to claim, or else on the last one shown.
    void ShowMenu();
    /// The tabs' badges and the chests. The list stays where it is.
    void RefreshHighlights();

private:
    enum Step { claimTask = 1, openChest };
    static constexpr int tabCount = 3;

    void Build() override;
    void Redraw() override;
    bool isPeriodTab() const;

    void ApplyNewTaskType(int id);
    void SelectTaskTypeTab(int id);
    void TaskAction(int id) override;

    Ref<Label> text_header;
    Ref<TabBar> tabs;
    std::array<Ref<HighlightItem>, tabCount> highlights;
    int selectedTaskType = 0;
};
