#include "tournaments/MenuTournament.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/data/DataTournaments.h"
#include "framework/time/TimeManager.h"
#include "tournaments/LeagueTexts.h"
#include "tournaments/MenuTournamentRankRewards.h"
#include "tournaments/MenuTournamentResults.h"
#include "tournaments/MenuTournamentRules.h"
#include "tournaments/TournamentItem.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

void MenuTournament::ShowMenu() {
    if (!OpenOverHub()) return;
    FinishTutorialStep(1);
    Redraw();
    if (TournamentManager::AnyRankRewardReady()) MenuTournamentRankRewards::Instance->ShowMenu();
    MenuTournamentResults::Instance->ShowMenu();
}

void MenuTournament::OnHidden() {
    MenuNavigation::Instance->ShowMenu(MenuNavigation::home);
    MenuHome::Instance->ShowMenu(NavAnimType::gen);
}

void MenuTournament::Redraw() {
    TimeManager& clock = *TimeManager::Instance;
    TournamentManager::SyncData(clock.CurDate());
    objRank->sprite = LeagueTexts::Badge(DataTournaments::data->rank);
    textLeague->SetText(LeagueTexts::Name(DataTournaments::data->rank));
    RefreshTable();
    RefreshHighlights();
    MenuHelp::Instance->HideHelp();

    // Without network time the season and its end are not known.
    const bool online = clock.VerifyTimeSync();
    objOffline->SetActive(!online);
    // Rows of dashes would look like a table that failed: the table says why it is empty instead.
    scrollRect->node().SetActive(online);
    objOfflineTable->SetActive(!online);
    textHeader->node().SetActive(online);
    textEnds->node().SetActive(online);
    textHeader->SetText(
        fmt::format("{} {}", Tr("tournaments_season"), TournamentManager::Instance->CurrentSeasonNumber()));
    textEnds->SetText(
        fmt::format("{}: {} 24:00 ({})", Tr("tournaments_ends"), LeagueTexts::SeasonEnd(), LeagueTexts::UtcOffset()));
    textTimer->Follow(TimerType::week_refresh, Lead("tournaments_timer"));
    if (online) return;
    for (TournamentItem* row : playerItems) row->SetDisabled();
}

void MenuTournament::RefreshTable() {
    TournamentManager& league = *TournamentManager::Instance;
    league.SyncPlayers(-1);
    for (size_t pos = 0; pos < playerItems.size(); ++pos) playerItems[pos]->RefreshItem(int(pos));
    // A player below the last row is shown in it.
    TournamentItem& own = *playerItems[std::min(size_t(league.PlayerPos()), playerItems.size() - 1)];
    own.ForcePlayer();

    const int promoted = TournamentManager::PromotionPlaces();
    objRankChange[0]->SetActive(promoted > 0);
    objRankChange[1]->SetSiblingIndex(promoted + 1);
    objRankChange[2]->SetActive(DataTournaments::data->rank > 0);
    scrollRect->rect().LayOut();
    scrollRect->CenterOn(own.rect());
}

void MenuTournament::RefreshHighlights() {
    highlight->SetActive(TournamentManager::AnyRankRewardReady());
}

void MenuTournament::SelectRankRewards() {
    Sound(SndInterface::click_select);
    MenuTournamentRankRewards::Instance->ShowMenu();
}

void MenuTournament::SelectTournamentsInfo() {
    Sound(SndInterface::click_select);
    MenuTournamentRules::Instance->ShowMenu();
}
