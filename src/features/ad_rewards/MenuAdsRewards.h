/*
 * Declares the popup for rewarded videos, with its tutorial steps and its traits.
 */
#pragma once

#include "features/goals/GoalsPopup.h"

/// Today's chests and the lifetime milestones for rewarded videos.
class MenuAdsRewards : public GoalsPopup, public SingleInstance<MenuAdsRewards> {
public:
    MenuAdsRewards() : GoalsPopup({.feature = UnlockType::ads_rewards, .placement = PlacementType::AdsRewards}) {}

    void ShowMenu();

private:
    // Compared with `TutorialStep`, so the numbers must follow the unlock status from 1.
    enum Step { openScreen = 1, openChest, claimMilestone };

    void Build() override;
    void Redraw() override;
    void TaskAction(int id) override;
};
