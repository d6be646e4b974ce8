#pragma once

#include "framework/time/DateTime.h"

#include <vector>

/// The league's calendar, in local time: four seasons a year, each starting on the Monday nearest to the first of
/// March, June, September or December; and weeks that run from Monday.
class SeasonDates {
public:
    struct Season {
        DateTime StartDate, EndDate;
    };

    static constexpr int firstYear = 2024;
    /// Week 0 starts here.
    static constexpr DateTime FirstSeasonDate{firstYear, 6, 3};
    /// For this long into a season, the last one's league rewards can still be claimed.
    static constexpr int graceDays = 7;

    explicit SeasonDates(int year = firstYear) { SetSeasonDates(year); }
    /// The seasons that start up to the end of `year`.
    void SetSeasonDates(int year);

    /// The nearest one, before or after.
    static DateTime GetNextMonday(DateTime date);
    static int GetCurrentWeek(DateTime now);
    /// -1 outside the calendar.
    int GetCurrentSeasonNumber(DateTime now) const;
    /// The first season outside the calendar.
    const Season& GetCurrentSeason(DateTime now) const { return seasons[std::max(0, GetCurrentSeasonNumber(now))]; }
    bool InGraceWeek(DateTime now) const { return now < GetCurrentSeason(now).StartDate.AddDays(graceDays); }

private:
    std::vector<Season> seasons;
};
