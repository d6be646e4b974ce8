/*
 * Builds the list of seasons and looks dates up in it. The list is rebuilt from firstYear each
 * time, so a season's index is its number and stays the same as years are added.
 */
#include "tournaments/SeasonDates.h"

void SeasonDates::SetSeasonDates(int year) {
    seasons.clear();
    // Keeps the list from being empty, which back() and GetCurrentSeason rely on.
    year = std::max(year, firstYear);
    for (int y = firstYear; y <= year; ++y) {
        for (int month : {3, 6, 9, 12}) {
            const DateTime start = GetNextMonday({y, month, 1});
            // Ends a millisecond before the next start, because the lookup counts both ends as
            // inside.
            if (!seasons.empty()) seasons.back().EndDate = start.AddSeconds(-0.001);
            seasons.push_back({start});
        }
    }
    seasons.back().EndDate = GetNextMonday({year + 1, 3, 1});
}

// Weekdays count from Monday as 0. Friday 1 March 2024 moves on to 4 March; a Thursday would go
// back three days.
DateTime SeasonDates::GetNextMonday(DateTime date) {
    constexpr int thursday = 3;
    return date.weekday() <= thursday ? date.AddDays(-date.weekday()) : date.NextWeekStart();
}

int SeasonDates::GetCurrentWeek(DateTime now) {
    // Rounding down keeps earlier dates negative: one day before the first season is week -1, not
    // 0.
    return int(std::floor((now - FirstSeasonDate).totalDays() / 7));
}

int SeasonDates::GetCurrentSeasonNumber(DateTime now) const {
    const auto found =
        std::ranges::find_if(seasons, [&](const Season& s) { return s.StartDate <= now && now <= s.EndDate; });
    return found == seasons.end() ? -1 : int(found - seasons.begin());
}
