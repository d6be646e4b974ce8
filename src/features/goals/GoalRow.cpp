/*
 * Fills a goal's row with its progress and reward, then dresses it for its state. `Show` comes
 * first: it stores the progress share and the caption that `SetState` reads to place the row and
 * label its button. `Hide` reverts the reward cards and switches the node off.
 */
#include "features/goals/GoalRow.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/RewardBundle.h"
#include "ui/kit/Panel.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/PushButton.h"

#include <fmt/format.h>

void GoalRow::Show(const Goal& goal, const RewardBundle& reward) {
    share = NumberCalculator::InverseLerp(0, goal.target, goal.current);
    activeCaption = goal.activeCaption;
    node().SetActive(true);
    reward.Preview(*rewardTransform);
    // Null in a row of the `prizes` shape, which is built without a name.
    if (text_task) text_task->SetText(goal.name);
    text_value->SetText(
        fmt::format("{:.0f}/{:.0f}{}", goal.current, goal.target, shape == Shape::prizes ? " <sprite=0>" : ""));
    sliderTask->SetValue(float(share));
}

void GoalRow::SetState(TaskState state) {
    constexpr int activeOrders = 10'000, groupGap = 100'000;
    const bool ready = state == TaskState::ready, taken = state == TaskState::taken;
    taskState = state;
    // Lower numbers sort first, and the gap keeps the three groups apart. At 4 of 10 the share is
    // 0.4, so an active row gets 6,000; ready row 3 gets -99,997 and taken row 3 gets 100,003.
    orderID = ready ? id - groupGap : taken ? id + groupGap : int(NumberCalculator::Lerp(activeOrders, 0, share));

    imgCard->plate = ready ? Plate::rowReady : taken ? Plate::rowDone : Plate::row;
    sliderTask->role = ready || taken ? Role::confirm : Role::info;
    imgMark->SetActive(taken);
    // A claimed row keeps its button, greyed out and without a caption, under the tick.
    butTaskAction->SetInteractable(!taken);
    text_action->node().SetActive(!taken);
    butTaskAction->role = ready ? Role::confirm : shape == Shape::named ? Role::info : Role::disabled;
    text_action->SetText(ready ? Tr("task_claim") : activeCaption);
}

void GoalRow::Hide() {
    CardsLogic::RevertAllCards(node());
    node().SetActive(false);
}

RectTransform& GoalRow::RectButAction() const {
    return butTaskAction->rect();
}
