#pragma once

#include "gameplay/progress/ProgressType.h"
#include "ui/frame/MenuScreen.h"

class ProgressItem;
class ScrollView;
class ViewportOptimizer;

/// The path of levels behind the home hub: the last stage, this one and the next two. After a win it walks on to the
/// next level, paying a stage reward on the way, and only then lets the hub and the tab bar come up.
class MenuHomeProgress : public MenuScreen, public SingleInstance<MenuHomeProgress> {
public:
    void PrepareProgressItems();
    void ShowMenu(NavAnimType aimType);
    void HideMenu(NavAnimType aimType);
    /// Scrolls to the current level, and starts a walk that is due.
    void RefreshMenu();
    void RefreshProgressRewards();
    /// Walks on from a stage reward.
    void ContinueProgressTimer() { moveNext = true; }

    bool IsWalking() const { return moveNext; }
    const std::vector<Ref<ProgressItem>>& ProgressItems() const { return progressItems; }

private:
    static constexpr float stepDelay = 0.25f, stepSeconds = 1;  ///< Scaled; the move is the rest of the step.
    static constexpr float moveEasing = 0.35f;                  ///< Growth of `moveLerp` per second.
    static constexpr float afterReward = 0.4f;  ///< Where the timer of the leg after a stage reward starts.

    void Build() override;
    void OnFrame() override;
    ProgressItem& AddItem(int stage, int level, ProgressType type);
    /// Makes room above the first item, so that it too can be scrolled to the focus.
    void LayOutPath();
    void RefreshAnimationTargets();
    /// Scrolls the end of the progress line to the focus.
    void FollowLine();
    void Arrive();
    void RevertRewards();

    std::vector<Ref<ProgressItem>> progressItems;  ///< From the top down.
    int progressItemActiveID = 0, progressItemPrevID = 0, progressItemNextID = 0;
    bool moveNext = false;
    bool leftItem = false;  ///< The item that this leg starts from is marked as done.
    float timer = 0, moveLerp = 0;
    float lineCur = 0, lineTar = 0;  ///< Depths on the path.
    float focusOffset = 0;           ///< From the top of the viewport.

    Ref<ScrollView> scrollRect;
    Ref<RectTransform> rectContentPanel;
    Ref<ViewportOptimizer> viewportOptimizer;
};
