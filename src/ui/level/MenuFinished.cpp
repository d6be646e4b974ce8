/*
 * Runs the results screen as a chain of steps. ShowMenu works out the rewards and grants them,
 * OnFrame reveals the cards one by one, then the league climbs, the double reward is offered and
 * the continue button wakes. Doubling takes the first grant back, doubles
 * `SessionData::StageRewards` in place and sends the chain round once more, with
 * `extraRewardApplied` leading it straight to the button. Continue closes the menu, and the end of
 * the interstitial step raises LevelEnd.
 */
#include "ui/level/MenuFinished.h"

#include "economy/ads/AdsSystem.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataUser.h"
#include "framework/data/SessionData.h"
#include "framework/data/UnlockType.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "tournaments/LeagueClimb.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/UIManager.h"
#include "ui/level/LevelOutcome.h"
#include "ui/level/MenuPause.h"

#include <fmt/format.h>

namespace {

/// Calls `use(currency, amount)` for each reward that the level gave.
void ForEachReward(const auto& use) {
    SavedArray<double>& rewards = SessionData::data->StageRewards;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The index is the currency's enum value, and empty slots are skipped. The element itself
        // is passed, so a callback that takes a reference can change the stored amount.
        if (rewards[i] > 0) use(GameCurrencyType(i), rewards[i]);
    }
}

std::string DoubleLabel() {
    return fmt::format("<size=70><color=yellow>2x\n</size><color=white>{}", Tr("reward_reward"));
}

bool OwnsDoubleReward() {
    return DataUser::data->purchases_count[IAPTypes::rewarddouble] > 0;
}

}  // namespace

void MenuFinished::OnCreated() {
    UIManager::Register(UIManager::id::GameResults, *uiAnim);
}

void MenuFinished::ShowMenu(bool win) {
    AnalyticManager::Instance->LevelFinished(win);
    // Read once per showing, so that the score added, the score taken back and the climb all go by
    // the same answer.
    isTimeSynced = TimeManager::Instance->IsTimeSyncedRaw();
    league->Reset();
    league->Prepare();
    league->node().SetActive(DataUser::data->unlockStatus[UnlockType::tournaments] > 0);
    MenuPause::Instance->HideMenu();
    Open();
    // Clears the last showing's flags, so it has to come before anything below sets them.
    ResetMenu();
    AnalyticManager::SetActivePlacement(PlacementType::GameFinished);
    infoShow = win;
    Dress(win);

    // Before the win is counted: the label and the coins are those of the level that was played.
    LevelOutcome::CalculateRewards(win);
    ShowProgress();

    LevelOutcome::EaseDifficulty(win);
    Sound(win ? SndInterface::result_win : SndInterface::result_fail);
    // CountWin has to stand first: the other way round, owning the double reward would skip it and
    // the win would not be counted. After a loss the flag keeps the false from ResetMenu.
    if (win) showExtraReward = LevelOutcome::CountWin() || OwnsDoubleReward();
    EventsManager::Instance->TriggerEvent(EventName::LevelFinished, win);
}

void MenuFinished::HideMenu() {
    // The clean-up runs only when Close reports that it closed the menu.
    if (!Close()) return;
    // Stops OnFrame from waking the continue button on a closed menu.
    extraRewardWaiting = false;
    reveal.Clear();
    league->SetEnabled(false);
    CardsLogic::RevertAllCards(*rewardTransform);
}

void MenuFinished::ResetMenu() {
    showExtraReward = extraRewardApplied = extraRewardWaiting = false;
    butContinue->SetInteractable(false);
    butDouble->SetInteractable(false);
    textDouble->SetText(DoubleLabel());  // Greyed out until it is offered.
    textInfo->node().SetActive(false);
    objDoubled->SetActive(false);
}

void MenuFinished::AddToScore(double experience) const {
    // The cast drops fractions towards zero for either sign, so taking an amount back cancels
    // exactly what was added.
    if (isTimeSynced) TournamentManager::AddScore(int(experience));
}

void MenuFinished::ShowProgress() {
    textProgress->SetText(LevelOutcome::ProgressLabel());
    ShowRewards(true);
}

// Preparing does more than lay out cards: it also pays every reward into the wallet and the score.
// Each call with true pays again, which is why the doubling path deducts first.
void MenuFinished::ShowRewards(bool prepare) {
    if (prepare) {
        CardsLogic::RevertAllCards(*rewardTransform);
        reveal.Clear();
        ForEachReward([this](GameCurrencyType type, double amount) {
            if (type == GameCurrencyType::exp) AddToScore(amount);
            reveal.Add(CardsLogic::Instance->ShowCard(*rewardTransform, {.id = int(type), .amount = amount}));
            CurrencyManager::Instance->AddCurrency(type, amount, false, true);
        });
        objRewards->SetActive(!reveal.cards().empty());
    }
    RevealNextCard();
}

void MenuFinished::RevealNextCard() {
    // Once no card is left to grow, or when there were none at all, the chain moves on to the
    // league.
    reveal.growing() ? reveal.Chime() : ShowOpponents();
}

void MenuFinished::OnFrame() {
    if (reveal.Advance(Time::deltaTime())) RevealNextCard();
    // Counts only while an offer stands, and holds the continue button back so that the offer is
    // seen first.
    if (extraRewardWaiting && (extraRewardTimer += Time::deltaTime()) > extraRewardDelay) {
        extraRewardWaiting = false;
        ShowButton();
    }
}

void MenuFinished::ShowOpponents() {
    // ShowMenu hides the league while tournaments are locked; the climb is then skipped and the
    // chain goes on at once.
    if (!league->node().active()) return ShowExtraReward();
    league->Climb(isTimeSynced, [this] { ShowExtraReward(); });
}

void MenuFinished::ShowExtraReward() {
    if (infoShow) textInfo->node().SetActive(true);
    // A doubled reward comes through here a second time, and this test ends the chain instead of
    // offering again.
    if (extraRewardApplied || !showExtraReward) return ShowButton();
    // Owners of the purchase get the doubling without an advert, by the same path as a watched
    // one.
    if (OwnsDoubleReward()) return ExtraRewardAdsResult(true);

    textDouble->SetText(DoubleLabel());
    butDouble->SetInteractable(true);
    extraRewardTimer = 0;
    extraRewardWaiting = true;
    AdsSystem::ReportVideoOffer(AdsRvTypes::extra_reward);
}

void MenuFinished::ExtraReward() {
    PauseInput();
    AdsSystem::Instance->ShowRewardAd(Guard([this](bool watched) { ExtraRewardAdsResult(watched); }),
                                      AdsRvTypes::extra_reward);
}

void MenuFinished::ExtraRewardAdsResult(bool result) {
    // The exchange comes last, so an unwatched advert or a closed menu does not use up the
    // doubling. It tests and sets the flag in one step, so a second result does nothing.
    if (!result || !isShow || std::exchange(extraRewardApplied, true)) return;
    league->Prepare();
    butContinue->SetInteractable(false);
    butDouble->SetInteractable(false);
    objDoubled->SetActive(true);
    // The first grant is taken back, so that the cards and the counters show the doubled amounts whole.
    ForEachReward([this](GameCurrencyType type, double& amount) {
        if (type == GameCurrencyType::exp) AddToScore(-amount);
        CurrencyManager::Instance->DeductCurrency(type, amount, false);
        // Changed only after the old amount has been taken back. For 130 the steps are -130, then
        // +260 from ShowRewards, which leaves 260 in all.
        amount *= 2;
    });
    ShowRewards(true);
}

void MenuFinished::ShowButton() {
    PauseInput();
    butContinue->SetInteractable(true);
    // Saved at the end of the chain, when the rewards have been granted.
    DataManager::SaveAllData();
}

void MenuFinished::Continue() {
    // A second tap finds the menu hidden and stops here, so the advert is asked for once.
    if (!isShow) return;
    PauseInput();
    HideMenu();
    AdsSystem::Instance->TryShowInterstitialAd(&MenuFinished::OnInterstitialDone, AdsFSTypes::finish_game);
}

// Static, so it needs no live menu. The result is ignored: the level ends whether or not an advert
// was shown.
void MenuFinished::OnInterstitialDone(bool) {
    EventsManager::Instance->TriggerEvent(EventName::LevelEnd);
}
