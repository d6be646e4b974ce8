/*
 * Shows the state of the reward track and passes taps on to ProgressRewardsManager, which owns the
 * rules and the saved data. Every redraw reads the states again, brings the most useful row into
 * view and, during the claim step of the tutorial, holds the list and points at a free reward. A
 * tap either starts a claim or explains why there is none.
 */
#include "features/progress_rewards/MenuProgressRewards.h"

#include "economy/offers/IAPSystem.h"
#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "ui/frame/MenuInfo.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/kit/PushButton.h"

#include <fmt/format.h>

using enum ProgressRewardState;

namespace {

constexpr int claimStep = 1;  ///< Of the tutorial.
constexpr float focusFromTop = 450;

}  // namespace

void MenuProgressRewards::ShowMenu() {
    if (!OpenOverHub()) return;
    // The list is laid out and reset before Redraw, whose snap to a row then has the last word on
    // the scroll position.
    scroll->rect().LayOut();
    scroll->SetVerticalPosition(1);
    viewportOptimizer->ViewportOptimization(true);
    Redraw();
}

void MenuProgressRewards::OnHidden() {
    viewportOptimizer->ViewportOptimization(false);
}

void MenuProgressRewards::Redraw() {
    RefreshStates();
    // Prefers the lowest step that can be claimed on any path, then the lowest one still waiting
    // for a level on an open path. When neither exists, it falls back to the last row.
    const int focus = Track::FirstStep(ready).value_or(Track::FirstStep(inactive).value_or(Track::rewardCount - 1));
    snap->SnapTo(*steps[focus].row, focusFromTop);

    MenuHelp::Instance->HideHelp();
    // The list stands still while the hand points at a card, which could otherwise be scrolled
    // away from under it.
    scroll->vertical = TutorialStep() != claimStep;
    if (scroll->vertical) return;
    // Searches the free path alone, because the card pointed at below is the one at index 0.
    const std::optional<int> firstFree = Track::FirstStep(ready, 1);
    if (!firstFree) {
        // Nothing to point at yet. The player's data is saved with the next change; the list is held until the next
        // redraw.
        HomeFeatures::Status(UnlockType::progress_rewards) = claimStep + 1;
        return;
    }
    RectTransform& card = steps[*firstFree].items[0].butAction->rect();
    MenuHelp::Instance->ShowHelp(HelpType::leftHand, card);
    MenuHelp::Instance->ShowHelp(HelpType::leftTips, card, {0, 80, 0}, "help_progress_rewards1");
}

void MenuProgressRewards::RefreshStates() {
    for (int id = 0; id < Track::rewardCount; ++id) {
        // Worked out apart from the state, since `locked` hides whether the level is reached. A
        // card on an unbought path therefore keeps its full colour once the player's level is high
        // enough, and shows only the lock.
        const bool reached = id < Track::ReachedSteps();
        steps[id].marker->grey = reached ? 0 : 1;
        for (int path = 0; path < Track::pathCount; ++path) {
            const ProgressRewardItem& item = steps[id].items[path];
            const ProgressRewardState state = Track::GetRewardItemState(path, id);
            item.face->grey = !reached ? 1 : state == taken ? 0.5f : 0;
            SetProgressRewardState(item, state);
        }
    }
    for (int path = 0; path < Track::pathCount; ++path) {
        const bool forSale = path > 0 && !Track::IsPathOpen(path);
        butUnlocks[path]->role = forSale ? Role::primary : Role::confirm;
        textButUnlocks[path]->SetText(
            forSale ? fmt::format("{}\n{}", Tr("unlock"), IAPSystem::PriceText(IAPTypes::progresspath1 + (path - 1)))
                    : Tr(path == 0 ? "Free" : "unlocked"));
    }
}

void MenuProgressRewards::SetProgressRewardState(const ProgressRewardItem& item, ProgressRewardState state) {
    // Locked and inactive cards still take taps, so that SelectItem can say what is missing.
    item.butAction->SetInteractable(state != taken);
    item.imgMark->SetActive(state == taken);
    item.imgLocker->SetActive(state == locked);
    item.objReady->SetActive(state == ready);
}

void MenuProgressRewards::SelectItem(int path, int id) {
    Sound(SndInterface::click_select);
    const ProgressRewardState state = Track::GetRewardItemState(path, id);
    // The enumerator's name is part of the text key, as in progress_rewards_locked, so renaming
    // one also needs a new key.
    if (state != ready) return MenuInfo::Instance->ShowMenu(Tr(fmt::format("progress_rewards_{}", EnumName(state))));
    Track::PrepareProgressReward(path, id);
    FinishTutorialStep(claimStep);
}

void MenuProgressRewards::SelectUnlockPath(int path_id) {
    // The button of the free path and those of open paths end up here too; the manager ignores
    // them.
    Track::PurchaseUnlockProgressPath(path_id);
}
