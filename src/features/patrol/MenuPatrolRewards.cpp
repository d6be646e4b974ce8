/*
 * Shows what the patrol has earned and lets the player claim it. `OnFrame` calls `RefreshTimer` at
 * intervals to move the bar and the countdown, and that calls `RefreshRewards` when the number of
 * finished periods has changed. `RefreshRewards` also keeps the tutorial's hint in step with
 * whether there is something to claim. A completed time sync redraws the screen.
 */
#include "features/patrol/MenuPatrolRewards.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "features/patrol/MenuPatrolQuickEarnings.h"
#include "features/patrol/PatrolRewardsManager.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "ui/frame/LocConstants.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/kit/ProgressBar.h"

#include <fmt/format.h>

namespace {

using Patrol = PatrolRewardsManager;

constexpr int claimStep = 1;  ///< Of the tutorial.

}  // namespace

void MenuPatrolRewards::OnEnabled() {
    FeatureScreen::OnEnabled();
    Listen(this, EventName::TimeSyncDone, &MenuPatrolRewards::OnTimeSynced);
}

void MenuPatrolRewards::OnTimeSynced(bool synced) {
    // A failed sync leaves the screen as it was.
    if (!synced) return;
    isTimeSynced = true;
    RefreshMenu();
}

void MenuPatrolRewards::ShowMenu() {
    if (!OpenOverHub()) return;
    Redraw();
    isTimeSynced = TimeManager::Instance->VerifyTimeSync();
}

void MenuPatrolRewards::Redraw() {
    auto perHour = [](double amount) { return fmt::format("{}/{}", amount, LocConstants::Hour()); };
    text_reward_cash->SetText(perHour(NumberCalculator::CoinsPerHour(-1)));
    text_reward_exp->SetText(perHour(Patrol::ExpPerHour()));
    but_quick->SetInteractable(Patrol::QuickPatrolRewardReady());
    text_but_quick->SetTerm(Patrol::QuickPatrolRewardReady() ? "patrol_quick" : "patrol_no_quick");
    // Before the timer, so that `RefreshTimer` finds `shownPeriods` up to date and does not
    // prepare the cards a second time.
    RefreshRewards();
    RefreshTimer();
}

void MenuPatrolRewards::OnFrame() {
    // Time adds up only while the screen is on show, and `RefreshTimer` sets it back to zero.
    if (isShow && (timer += TimeManager::DeltaTime()) >= timerRefresh) RefreshTimer();
}

void MenuPatrolRewards::RefreshTimer() {
    timer = 0;
    if (Patrol::rewardTime() != shownPeriods) RefreshRewards();
    const float elapsed = Patrol::Elapsed();
    const bool earned = elapsed >= Patrol::periodSeconds;
    // The bar spans a whole day, not one period, so half a day of patrol fills half of it.
    slider_patrol->SetValue(elapsed / Patrol::daySeconds);
    but_claim->SetInteractable(earned);
    // A negative time stands for no valid clock, so both texts say offline and no countdown is
    // formatted.
    if (elapsed < 0) {
        text_patrol_time->SetText(LocConstants::Offline());
        return text_but_claim->SetText(LocConstants::Offline());
    }
    text_patrol_time->SetText(elapsed >= Patrol::daySeconds ? Highlighted(Tr("patrol_time_max"))
                                                            : NumberFormat::FormatTime(elapsed));
    // The extra second keeps the countdown above zero while the button is still off: half a second
    // before the end it formats 1.5 seconds.
    text_but_claim->SetText(earned ? Tr("patrol_claim")
                                   : NumberFormat::FormatTime(Patrol::periodSeconds + 1 - elapsed));
}

void MenuPatrolRewards::RefreshRewards() {
    // Remembered so that `RefreshTimer` can tell when another period has finished.
    shownPeriods = Patrol::rewardTime();
    Patrol::PreparePatrolRewards(Patrol::PatrolRewardType::patrol, rewardTransform);
    objNothingYet->SetActive(shownPeriods < 1);
    MenuHome::Instance->RefreshHighlights();
    if (TutorialStep() != claimStep) return;
    // Any earlier hint goes first, since the cases below may not show one.
    MenuHelp::Instance->HideHelp();
    if (shownPeriods < 1) {
        // With nothing to claim the step could not be played, so it counts as done.
        FinishTutorialStep(claimStep);
    } else if (!MenuPatrolQuickEarnings::Instance->IsShow()) {
        MenuHelp::Instance->ShowHelp(HelpType::rightHand, but_claim->rect());
    }
}

void MenuPatrolRewards::SelectClaim() {
    if (Patrol::Elapsed() <= Patrol::periodSeconds) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    Patrol::PreparePatrolRewards(Patrol::PatrolRewardType::patrol);
    FinishTutorialStep(claimStep);
}

void MenuPatrolRewards::SelectQuickEarnings() {
    // Takes the hand off the claim button before the popup opens, without finishing the step.
    if (TutorialStep() == claimStep) MenuHelp::Instance->HideHelp();
    Sound(SndInterface::click_select);
    MenuPatrolQuickEarnings::Instance->ShowMenu();
}
