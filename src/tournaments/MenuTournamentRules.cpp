/*
 * Opens the rules popup and fills in its text. The translated text carries one-character marks,
 * and RefreshMenu swaps them one after another for live values from the league.
 */
#include "tournaments/MenuTournamentRules.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/time/TimeManager.h"
#include "tournaments/LeagueTexts.h"
#include "tournaments/TournamentManager.h"
#include "ui/home/MenuHelp.h"

void MenuTournamentRules::ShowMenu() {
    if (!Open()) return;
    MenuHelp::Instance->HideHelp();
    RefreshMenu();
}

void MenuTournamentRules::RefreshMenu() {
    const TournamentManager& league = *TournamentManager::Instance;
    const int season = league.CurrentSeasonNumber();
    // The season is -1 without network time or outside the calendar; the season number, its start
    // and its end then all show as a dash.
    auto ifKnown = [&](const std::string& text) { return Highlighted(season < 0 ? "-" : text); };
    std::string leagues;
    // The top league is left out: with topLeague at 7, names 0 to 6 are listed.
    for (int rank = 0; rank < TournamentManager::topLeague; ++rank)
        leagues += (rank ? ", " : "") + Highlighted(LeagueTexts::Name(rank));

    // Each replacement works on the result of the last, so a value put in early must not contain a
    // mark that is handled later.
    std::string text = Replaced(Tr("tournaments_rules_desc"), "%", ifKnown(std::to_string(season)));
    text = Replaced(
        text, "@",
        ifKnown(LeagueTexts::Date(league.Seasons().GetCurrentSeason(TimeManager::Instance->CurDate()).StartDate)));
    text = Replaced(text, "&", ifKnown(LeagueTexts::SeasonEnd()));
    text = Replaced(text, "$", LeagueTexts::UtcOffset());
    text_desc->SetText(Replaced(text, "*", leagues));
}

void MenuTournamentRules::SelectClose() {
    Sound(SndInterface::click_close);
    Close();
}
