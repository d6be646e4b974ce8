#pragma once

#include "features/goals/GoalRow.h"

/// A milestone of rewarded videos, counted over the player's whole life.
class MenuAdsRewardsItem : public GoalRow {
public:
    using GoalRow::GoalRow;

    /// The row's id is the milestone's.
    void PrepareAdsItem();
    void SetAdsItemState(TaskState newState);
    /// Claims a ready milestone, and answers true.
    bool TaskAction() const;
};
