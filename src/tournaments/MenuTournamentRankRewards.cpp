/*
 * Shows a reward for each league above the first, lets the ready ones be claimed, and counts down
 * to the reset. RefreshMenu redraws the whole list from the states TournamentManager gives; it
 * runs on opening, from RewardClaimed, and when the results screen closes. A tap on a ready row
 * hands its id to the manager. Closing the list brings the badge on the league's screen up to
 * date.
 */
#include "tournaments/MenuTournamentRankRewards.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/data/DataTournaments.h"
#include "tournaments/LeagueTexts.h"
#include "tournaments/MenuTournament.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/MenuRewards.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"

namespace {

constexpr int claimStep = 2;  ///< Of the tutorial.

}  // namespace

void MenuTournamentRankRewards::ShowMenu() {
    if (Open()) RefreshMenu();
}

void MenuTournamentRankRewards::HideMenu() {
    // If there was nothing to close, the cards, the hint and the league's screen are left alone.
    if (!Close()) return;
    CardsLogic::RevertAllCards(node());
    MenuHelp::Instance->HideHelp();
    MenuTournament::Instance->RefreshHighlights();
}

void MenuTournamentRankRewards::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}

void MenuTournamentRankRewards::RefreshMenu() {
    // The results screen calls this on closing whether or not the list is open.
    if (!isShow) return;
    std::optional<int> firstReady, lastReady;
    for (int id = 0; id < int(rankRewards.size()); ++id) {
        const TournamentRankRewardsItem& item = rankRewards[id];
        const TaskState state = TournamentManager::GetRankRewardState(id);
        // Row id belongs to league id + 1, so row 0 is league 1, and league 0 has no reward. The
        // top league's row uses text 3 while it is still to be reached; otherwise the state's own
        // number picks the text.
        const bool topAhead = id + 1 == TournamentManager::topLeague && state == TaskState::active;
        const std::string info = Tr(fmt::format("tournaments_rank_rewards{}", topAhead ? 3 : int(state)));
        item.textInfo->SetText(Replaced(info, "%", LeagueTexts::Name(id + 1)));
        item.button->SetInteractable(state == TaskState::ready);
        Dress(item, state);
        TournamentManager::PrepareRankRewards(id, item.rewardTransform);
        if (state != TaskState::ready) continue;
        // With rows 1, 2 and 4 ready, firstReady stays 1 and lastReady ends as 4.
        if (!firstReady) firstReady = id;
        lastReady = id;
    }
    // The texts and cards are in place by now; the layout has to be done before the list is
    // centred and the hand is pointed at a button.
    RefreshContentSize();
    SnapContentField(firstReady);
    MenuHelp::Instance->HideHelp();
    // The hand goes down the ready rows and stays on the last, while the list is centred on the first.
    if (lastReady && HomeFeatures::Status(UnlockType::tournaments) == claimStep) {
        MenuHelp::Instance->ShowHelp(HelpType::leftHand, rankRewards[*lastReady].button->rect());
    }

    const std::string nextRewardInfo = Lead("tournaments_rewards_reset");
    Log::Debug("REFRESH MENU RANKI REWARDS INFO: {}", nextRewardInfo);
    textTimer->Follow(TimerType::tournament_reset_rewards, nextRewardInfo);
}

void MenuTournamentRankRewards::RefreshContentSize() {
    scrollRect->rect().LayOut();
}

void MenuTournamentRankRewards::SnapContentField(std::optional<int> firstReady) {
    // In league 3 the focus is row 2. League 0 would give -1, which the clamp turns into row 0.
    const int focus = firstReady.value_or(std::clamp(DataTournaments::data->rank - 1, 0, int(rankRewards.size()) - 1));
    scrollRect->CenterOn(rankRewards[focus].button->rect());
}

void MenuTournamentRankRewards::RankRewardsAction(int id) {
    // While the rewards window is up, further taps are dropped, so a quick second tap does not
    // start the claim again.
    if (MenuRewards::Instance->IsShow()) return;
    MenuHelp::Instance->HideHelp();
    Sound(SndInterface::click_select);
    TournamentManager::PrepareRankRewards(id);
}

void MenuTournamentRankRewards::RewardClaimed() {
    // The step is finished before the redraw, because RefreshMenu shows the hand for as long as
    // the tutorial stands at this step.
    HomeFeatures::FinishHint(UnlockType::tournaments, claimStep);
    RefreshMenu();
}
