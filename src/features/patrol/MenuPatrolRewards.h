#pragma once

#include "features/FeatureScreen.h"

/// The patrol's clock, its rates and what a claim pays now.
class MenuPatrolRewards : public FeatureScreen, public SingleInstance<MenuPatrolRewards> {
public:
    MenuPatrolRewards()
        : FeatureScreen({.feature = UnlockType::patrol_rewards,
                         .placement = PlacementType::PatrolRewards,
                         .followsDate = false,
                         .handback = Handback::none}) {}

    void ShowMenu();
    /// Only then does the patrol's experience count for the league.
    bool IsTimeSynced() const { return isTimeSynced; }

private:
    static constexpr float timerRefresh = 1;  ///< Seconds.

    void Build() override;
    void Redraw() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnTimeSynced(bool synced);
    void RefreshTimer();
    void RefreshRewards();
    void SelectClaim();
    void SelectQuickEarnings();

    Ref<ProgressBar> slider_patrol;
    Ref<Node> rewardTransform, objNothingYet;
    Ref<Label> text_patrol_time, text_reward_cash, text_reward_exp, text_but_quick, text_but_claim;
    Ref<Button> but_quick, but_claim;
    float timer = 0;
    double shownPeriods = 0;
    bool isTimeSynced = false;
};
