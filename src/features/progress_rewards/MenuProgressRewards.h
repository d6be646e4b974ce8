/*
 * Declares the screen of the reward track, which keeps references to the widgets it has to restyle
 * and no reward state of its own. Building fills the arrays once, and later redraws only walk
 * through them by step and path.
 */
#pragma once

#include "features/FeatureScreen.h"
#include "features/progress_rewards/ProgressRewardsManager.h"

class CanvasGroup;
class PushButton;
class ScrollSnap;
class ScrollView;
class ViewportOptimizer;
class Widget;

/// The reward track: a row for every fifth player level, with a card for each path.
class MenuProgressRewards : public FeatureScreen, public SingleInstance<MenuProgressRewards> {
public:
    MenuProgressRewards()
        : FeatureScreen({.feature = UnlockType::progress_rewards,
                         .placement = PlacementType::ProgressRewards,
                         .side = NavAnimType::left,
                         .bars = Bars::withoutPlus,
                         .followsDate = false,
                         .closing = Closing::keepTabBar}) {}

    void ShowMenu();

private:
    using Track = ProgressRewardsManager;

    // One card. `face` greys the picture alone, while the three marks are switched on and off by
    // state.
    struct ProgressRewardItem {
        Ref<PushButton> butAction;
        Ref<CanvasGroup> face;
        Ref<Node> imgMark, imgLocker, objReady;
    };
    // One row of the list; `marker` greys by level only, whatever the state of its cards.
    struct Step {
        Ref<RectTransform> row;
        Ref<CanvasGroup> marker;
        std::array<ProgressRewardItem, Track::pathCount> items;
    };

    void Build() override;
    void Redraw() override;
    void OnHidden() override;
    void BuildPath(Widget page, int path);
    void BuildStep(Widget list, int id);
    void RefreshStates();
    static void SetProgressRewardState(const ProgressRewardItem& item, ProgressRewardState state);
    void SelectItem(int path, int id);
    void SelectUnlockPath(int path_id);

    // Indexed by the manager's step id from 0, so steps[0] is the row for level 5.
    std::array<Step, Track::rewardCount> steps;
    // Index 0 is the free path here as well, though it has nothing to sell.
    std::array<Ref<PushButton>, Track::pathCount> butUnlocks;
    std::array<Ref<Label>, Track::pathCount> textButUnlocks;
    Ref<ScrollView> scroll;
    Ref<ScrollSnap> snap;
    Ref<ViewportOptimizer> viewportOptimizer;
};
