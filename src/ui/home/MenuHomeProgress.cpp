/*
 * Keeps the path of levels and walks along it after a win. `PrepareProgressItems` builds the items
 * and picks the active one, `RefreshMenu` works out the leg to walk, and `OnFrame` moves the line
 * until `Arrive` ends the leg. At a stage reward `Arrive` sets up a second leg, which waits for
 * `ContinueProgressTimer`; at a level it brings up the tab bar and the hub. The item indices and
 * `timer` carry the state between these steps.
 */
#include "ui/home/MenuHomeProgress.h"

#include "engine/ui/ScrollView.h"
#include "framework/data/DataProgress.h"
#include "framework/time/TimeManager.h"
#include "gameplay/progress/ProgressManager.h"
#include "gameplay/progress/ProgressRewards.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/ProgressItem.h"

namespace {

constexpr int lastLevel = ProgressManager::levelsPerStage - 1;
constexpr int stagesAhead = 2;

}  // namespace

void MenuHomeProgress::PrepareProgressItems() {
    // The items have to give back their rewards while they still exist.
    RevertRewards();
    for (ProgressItem* item : std::exchange(progressItems, {})) item->node().Destroy();

    const int current = DataProgress::data->stage_total_done;
    for (int stage = std::max(current - 1, 0); stage <= current + stagesAhead; ++stage) {
        if (stage == current) {
            // If a stage had 5 levels, it would take 6 items with its reward; with one stage
            // before it and 2 levels won, the active index is 6 + 2 = 8. The clamp keeps it off
            // the reward item.
            progressItemActiveID =
                int(progressItems.size()) + std::clamp(DataProgress::data->world_lvls_done, 0, lastLevel);
        }
        for (int level = 0; level <= lastLevel; ++level) {
            progressItems.push_back(AddItem(stage, level, level == 0 ? ProgressType::stage : ProgressType::lvl));
        }
        progressItems.push_back(AddItem(stage, lastLevel, ProgressType::reward));
    }
    for (int i = 0; i < int(progressItems.size()); ++i) {
        progressItems[i]->SetProgressState(i < progressItemActiveID    ? ProgressState::done
                                           : i == progressItemActiveID ? ProgressState::active
                                                                       : ProgressState::next);
    }
    viewportOptimizer->PrepareViewportOptimizer();
    moveNext = false;
    RefreshMenu();
}

void MenuHomeProgress::ShowMenu(NavAnimType aimType) {
    if (!Open(aimType)) return;
    // A revert still pending from the last hide would take back the rewards that the refresh below
    // adds.
    CancelTimer("RevertRewards");
    RefreshMenu();
    viewportOptimizer->ViewportOptimization(true);
}

void MenuHomeProgress::HideMenu(NavAnimType aimType) {
    if (!Close(aimType)) return;
    viewportOptimizer->ViewportOptimization(false);
    // Put off until the closing animation is over, so that the rewards do not vanish from a path
    // still in view.
    StartTimer("RevertRewards", UIManager::DisableAnimTime, [this] { RevertRewards(); });
}

void MenuHomeProgress::RefreshMenu() {
    if (!isShow || progressItems.empty()) return;
    LayOutPath();
    progressItemPrevID = progressItemNextID = progressItemActiveID;
    if (DataProgress::data->progress_new) {
        // A win that ended a stage leads to its reward first. Before the first level there is nothing to come from.
        const bool stageEnded = DataProgress::data->world_lvls_done == 0;
        // Say a stage takes 6 items. A win inside it, with 8 active, walks from 7 to 8; one that
        // ended a stage, with 6 active, goes from 4 to the reward at 5 first. With 0 active both
        // ends are 0.
        progressItemNextID = std::max(progressItemActiveID - stageEnded, 0);
        progressItemPrevID = std::max(progressItemNextID - 1, 0);
        progressItems[progressItemActiveID]->SetProgressState(ProgressState::next);
        progressItems[progressItemNextID]->SetProgressState(ProgressState::next);
        // Comes last, so that it wins when both ends are item 0.
        progressItems[progressItemPrevID]->SetProgressState(ProgressState::active);
        timer = 0;
        moveNext = true;
    }
    RefreshAnimationTargets();
    FollowLine();
    RefreshProgressRewards();
}

void MenuHomeProgress::RefreshProgressRewards() {
    if (!isShow) return;
    for (ProgressItem* item : progressItems) item->AddRewards();
}

void MenuHomeProgress::RevertRewards() {
    for (ProgressItem* item : progressItems) item->RevertRewards();
}

void MenuHomeProgress::RefreshAnimationTargets() {
    lineCur = progressItems[progressItemPrevID]->depth();
    lineTar = progressItems[progressItemNextID]->depth();
    moveLerp = 0;
    leftItem = false;
}

void MenuHomeProgress::FollowLine() {
    scrollRect->StopMovement();
    // A depth of 900 with the focus 300 below the top scrolls the content by 600.
    rectContentPanel->SetAnchoredPosition({0, lineCur - focusOffset});
}

void MenuHomeProgress::OnFrame() {
    if (!moveNext) return;
    const float dt = TimeManager::DeltaTime();
    timer += dt;
    // A first leg waits 0.25 s, marks the item it leaves and restarts the timer, waits 0.25 s
    // again and then moves for about 0.75 s.
    if (timer < stepDelay) return;
    if (!std::exchange(leftItem, true)) {
        timer = 0;
        Sound(SndInterface::new_level);
        progressItems[progressItemPrevID]->SetProgressState(ProgressState::done);
        progressItems[progressItemPrevID]->RevertRewards();
        return;
    }
    moveLerp = Clamp01(moveLerp + dt * moveEasing);
    // The fraction applies to what is left of the way, so the line eases towards its target
    // without quite arriving; the last step sets the exact depth.
    lineCur = timer > stepSeconds ? lineTar : Lerp(lineCur, lineTar, moveLerp);
    FollowLine();
    if (timer > stepSeconds) Arrive();
}

void MenuHomeProgress::Arrive() {
    moveNext = false;
    Sound(SndInterface::progress_lvl_new);
    // Cleared before `MenuHome::ShowMenu` is called below, which would otherwise keep the hub
    // hidden.
    DataProgress::data->progress_new = false;
    ProgressItem& reached = *progressItems[progressItemNextID];
    reached.SetProgressState(ProgressState::active);
    if (reached.MyType() == ProgressType::reward) {
        progressItemPrevID = std::exchange(progressItemNextID, progressItemActiveID);
        RefreshAnimationTargets();
        timer = afterReward;  // Past the first wait: the next leg sets off as soon as the popup closes.
        return ProgressRewards::ShowProgressRewards(reached.StageNumber());
    }
    MenuNavigation::Instance->ShowMenu(MenuNavigation::home);
    MenuHome::Instance->ShowMenu(NavAnimType::gen);
    DataProgress::data->Save();
}
