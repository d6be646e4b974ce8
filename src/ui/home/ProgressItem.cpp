/*
 * Keeps the number, type and state of a stop on the path and deals its reward cards. AddRewards
 * relies on the type and state, so PrepareProgress and SetProgressState come before it.
 */
#include "ui/home/ProgressItem.h"

#include "engine/ui/RectTransform.h"
#include "gameplay/progress/ProgressRewards.h"
#include "ui/frame/CardsLogic.h"

#include <fmt/format.h>

void ProgressItem::PrepareProgress(int stage_number, int lvlNumber, ProgressType type) {
    stageNumber = stage_number + 1;
    myType = type;
    // Stage 2, counted from 0, with level 4 gives "3.4" for a level and "3" for the other types.
    progressCount =
        type == ProgressType::lvl ? fmt::format("{}.{}", stageNumber, lvlNumber) : std::to_string(stageNumber);
}

void ProgressItem::SetProgressState(ProgressState state) {
    myState = state;
    ShowState();
}

void ProgressItem::AddRewards() {
    if (myType != ProgressType::reward || myState == ProgressState::done) return;
    ProgressRewards::AddProgressRewards(stageNumber, *rewardTransform);
}

void ProgressItem::RevertRewards() {
    if (myType == ProgressType::reward) CardsLogic::RevertAllCards(*rewardTransform);
}

float ProgressItem::depth() const {
    return RectTransform::Of(*node().parent()).rect().max.y - node().localPosition().y;
}
