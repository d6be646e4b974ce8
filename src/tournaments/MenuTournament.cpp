/*
 * Opens the league's screen over the hub and draws its table, season and end date. Redraw first
 * syncs the saved league data to the clock, and only then reads the rank and fills the rows. Once
 * drawn, ShowMenu opens the rank rewards if one is ready and then offers the results screen its
 * turn; that screen refreshes this one when it closes.
 */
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
    // Asked without a check here, since it opens only when a week or season is waiting to be told.
    // Its Continue can make rank rewards ready, so it refreshes the rewards list on closing.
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

    objOffline->SetActive(!clock.VerifyTimeSync());
    // Until the first answer of this run the season is not known: its number would read -1 and its end would be a
    // date of the calendar's first year.
    const int season = TournamentManager::Instance->CurrentSeasonNumber();
    const bool known = season >= 0;
    textHeader->SetText(fmt::format("{} {}", Tr("tournaments_season"), known ? std::to_string(season) : "-"));
    textEnds->SetText(fmt::format("{}: {} 24:00 ({})", Tr("tournaments_ends"), known ? LeagueTexts::SeasonEnd() : "-",
                                  LeagueTexts::UtcOffset()));
    textTimer->Follow(TimerType::week_refresh, Lead("tournaments_timer"));
    if (clock.IsTimeSyncedRaw()) return;
    // Has to follow RefreshTable, which fills these same rows.
    for (TournamentItem* row : playerItems) row->SetDisabled();
}

// The players are synced before any row or the player's place is read. With 50 rows, a player at
// place 73 is put into row 49, over the entry just drawn there. That must happen before
// SnapContentField, which looks for the row that says it is the player's.
void MenuTournament::RefreshTable() {
    TournamentManager& league = *TournamentManager::Instance;
    league.SyncPlayers(-1);
    for (size_t pos = 0; pos < playerItems.size(); ++pos) playerItems[pos]->RefreshItem(int(pos));
    // A player below the last row is shown in it.
    playerItems[std::min(size_t(league.PlayerPos()), playerItems.size() - 1)]->ForcePlayer();

    const int promoted = TournamentManager::PromotionPlaces();
    objRankChange[0]->SetActive(promoted > 0);
    // The first heading holds index 0 even when hidden. With 10 promoting places their rows take 1
    // to 10, and this heading goes to 11, just below them.
    objRankChange[1]->SetSiblingIndex(promoted + 1);
    // Nobody can drop out of league 0, so its table has no relegation heading.
    objRankChange[2]->SetActive(DataTournaments::data->rank > 0);
    // The headings may have moved or vanished, so the list is laid out again before it is centred
    // on a row.
    RefreshContentSize();
    SnapContentField();
}

void MenuTournament::RefreshContentSize() {
    scrollRect->rect().LayOut();
}

void MenuTournament::SnapContentField() {
    const auto own = std::ranges::find_if(playerItems, &TournamentItem::IsPlayer);
    // If no row is the player's, the list goes to its first row.
    scrollRect->CenterOn((own == playerItems.end() ? playerItems.front() : *own)->rect());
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
