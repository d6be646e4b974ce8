/*
 * Orders the list of goals and runs the tutorial hints over it. `SortRows` has to run before
 * `PointAtFirstRow`, because it picks the row that the hint uses. A hint locks scrolling, and
 * `SortRows` or `EndTutorialStep` unlocks it.
 */
#include "features/goals/GoalsPopup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/home/MenuHelp.h"

void GoalsPopup::SortRows() {
    std::vector<GoalRow*> sorted;
    for (GoalRow* row : rows) {
        if (row->node().active()) sorted.push_back(row);
    }
    // Stable, so rows with equal order numbers stay in order of id.
    std::ranges::stable_sort(sorted, {}, &GoalRow::OrderID);
    for (int place = 0; place < int(sorted.size()); ++place) sorted[place]->node().SetSiblingIndex(place);
    firstRow = sorted.front();

    RectTransform::Of(node()).LayOut();
    scrollRect->StopMovement();
    scrollRect->SetVerticalPosition(1);
    scrollRect->vertical = true;
    MenuHelp::Instance->HideHelp();
}

void GoalsPopup::EndTutorialStep(int step) {
    if (FinishTutorialStep(step)) scrollRect->vertical = true;
}

bool GoalsPopup::PointAtFirstRow(std::string_view tip) {
    // Ready rows sort to the front, so if this one is not ready, none was at the last sort.
    if (firstRow->state() != TaskState::ready) return false;
    scrollRect->vertical = false;
    MenuHelp::Instance->ShowHelp(HelpType::rightHand, firstRow->RectButAction());
    MenuHelp::Instance->ShowHelp(HelpType::rightTips, firstRow->RectButAction(), {0, 80, 0}, tip);
    return true;
}

bool GoalsPopup::PointAtReadyChest(std::string_view tip) {
    RectTransform* chest = chestBar->FirstReadyChest();
    if (!chest) return false;
    scrollRect->vertical = false;
    MenuHelp::Instance->ShowHelp(HelpType::leftHand, *chest);
    MenuHelp::Instance->ShowHelp(HelpType::leftTips, *chest, {0, 64, 0}, tip);
    return true;
}
