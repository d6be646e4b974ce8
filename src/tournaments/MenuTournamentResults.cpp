/*
 * Tells of a closed week and then of a new season, one at a time, as the saved flags new_week and
 * new_season ask. RefreshMenu picks which to show and notes it in showsWeek; SelectContinue
 * settles that one, clears its flag and saves. HideMenu then calls ShowMenu again, so a waiting
 * season follows the week, and the chain ends when both flags are clear.
 */
#include "tournaments/MenuTournamentResults.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataTournaments.h"
#include "framework/time/TimeManager.h"
#include "tournaments/LeagueTexts.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/MenuTournamentRankRewards.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

namespace {

// Sets all rank rewards back to active if a reset is due or forced. Both guards hold for a forced
// call too. The exchange stands first in the condition so that the due mark is cleared even when
// the reset is forced.
void CheckResetSeasonRewards(bool forceReset) {
    DataTournaments& saved = *DataTournaments::data;
    // Without network time nobody knows whether the grace week is over, so the reset stays due.
    if (!TimeManager::Instance->IsTimeSyncedRaw()) return;
    if (TournamentManager::Instance->Seasons().InGraceWeek(TimeManager::Instance->CurDate())) return;
    if (std::exchange(saved.reset_rank_rewards, false) || forceReset) saved.rank_rewards.Fill(int(TaskState::active));
}

}  // namespace

bool MenuTournamentResults::ShowMenu() {
    const DataTournaments& saved = *DataTournaments::data;
    if (!(saved.new_week || saved.new_season) || !Open()) return false;
    MenuHelp::Instance->HideHelp();
    RefreshMenu();
    return true;
}

void MenuTournamentResults::RefreshMenu() {
    const DataTournaments& saved = *DataTournaments::data;
    if (!(saved.new_week || saved.new_season)) return;
    // The week always comes first.
    showsWeek = saved.new_week;
    showsWeek ? ShowWeek() : ShowSeason();
    // A week shows the league the player is in now, a new season the best one reached.
    const int league = showsWeek ? saved.rank : saved.rank_best;
    objRank->sprite = LeagueTexts::Badge(league);
    textLeague->SetText(LeagueTexts::Name(league));
    objRewards->SetActive(showsWeek);
    textNewSeason->node().SetActive(!showsWeek);
}

void MenuTournamentResults::ShowWeek() {
    const DataTournaments& saved = *DataTournaments::data;
    // Places are stored from 0, so a saved 0 reads as 1.
    textHeader->SetText(fmt::format("{} <color=yellow>{}", Tr("tournaments_position"), saved.position + 1));
    // The numbers match the zones of the league's table: moving from league 3 to 4 gives 0,
    // staying gives 1, dropping to 2 gives 2.
    textRank->SetTerm(fmt::format("tournaments_rank_new{}", saved.rank == saved.rank_prev  ? 1
                                                            : saved.rank < saved.rank_prev ? 2
                                                                                           : 0));
    placementReward = TournamentManager::PrepareRankingRewards(
        TournamentManager::GetRankInfo(saved.position).gift_state, *rewardsTransform);
}

void MenuTournamentResults::ShowSeason() {
    textHeader->SetTerm("tournaments_new_season");
    textNewSeason->SetText(
        fmt::format("{} <color=yellow>{}", Tr("tournaments_season"), DataTournaments::data->season_id));
    textRank->SetTerm("tournaments_new_season_best");
}

void MenuTournamentResults::SelectContinue() {
    Click(SndInterface::click_close);
    DataTournaments& saved = *DataTournaments::data;
    // Must come before the rewards below are made ready, or a reset that is due would turn them
    // back to active.
    CheckResetSeasonRewards(false);
    if (showsWeek) {
        saved.new_week = false;
        // With rank_saved at 3 and states active, taken, active, the first three become ready,
        // taken, ready: a taken reward is not offered twice. rank_saved drops to 0 so the step is
        // not repeated, and it must not exceed the number of rewards.
        std::replace(saved.rank_rewards.begin(), saved.rank_rewards.begin() + std::exchange(saved.rank_saved, 0),
                     int(TaskState::active), int(TaskState::ready));
        // The bundle is emptied as it is granted, so it cannot be paid a second time.
        std::exchange(placementReward, {}).Grant();
    } else {
        saved.new_season = false;
        saved.rank = saved.rank_best = 0;
        CheckResetSeasonRewards(true);
    }
    // The next week's result is measured from here; after a new season both are 0.
    saved.rank_prev = saved.rank;
    // Saved before HideMenu, which may already open the next announcement.
    DataManager::SaveAllData();
    HideMenu();
}

void MenuTournamentResults::HideMenu() {
    Close();
    CardsLogic::RevertAllCards(node());
    MenuTournament::Instance->RefreshMenu();
    MenuTournamentRankRewards::Instance->RefreshMenu();
    // Stops if the season's announcement has just opened, or if the player is not at home;
    // otherwise the home screen is brought back.
    if (ShowMenu() || AnalyticManager::ActivePlacement() != PlacementType::Home) return;
    MenuNavigation::Instance->ShowMenu(-1);
    MenuHome::Instance->ShowMenu(NavAnimType::gen);
}
