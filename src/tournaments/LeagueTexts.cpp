/*
 * Turns league numbers and dates into the names, badges and texts that the league's screens share.
 */
#include "tournaments/LeagueTexts.h"

#include "engine/locale/Localization.h"
#include "framework/time/TimeManager.h"
#include "tournaments/TournamentManager.h"

#include <fmt/format.h>

std::string LeagueTexts::Name(int league) {
    return Tr(fmt::format("tournaments_rank{}", league));
}

Sprite LeagueTexts::Badge(int league) {
    return Sprite::Named(fmt::format("league{}", league));
}

std::string LeagueTexts::Date(DateTime date) {
    return Localization::Instance->FormatDate(std::chrono::year(date.year()) / date.month() / date.day());
}

// An end of Monday 00:00:00 becomes Sunday 23:59:59, so Sunday's date is shown; an end already
// late on Sunday keeps its day.
std::string LeagueTexts::SeasonEnd() {
    // The calendar's last season ends on the stroke of Monday, and the others just before it.
    return Date(TournamentManager::Instance->Seasons()
                    .GetCurrentSeason(TimeManager::Instance->CurDate())
                    .EndDate.AddSeconds(-1));
}

// The sign is printed for zero as well, giving "UTC+0", and part hours are cut off: 5.5 hours
// ahead reads "UTC+5".
std::string LeagueTexts::UtcOffset() {
    const DateTime now = TimeManager::Instance->CurDate();
    return fmt::format("UTC{:+}", int((now - now.ToUtc()).totalHours()));
}
