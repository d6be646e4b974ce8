/*
 * Tests the calendar and the timers on a simulated clock, in chosen time zones. The driver moves
 * time by running frames, by staying away or by killing and restarting the game. An event log
 * shows which of month, week and day were rolled over, and the saved data shows the counts kept
 * from it. Without network time neither the calendar nor a timer starts.
 */
#include "framework/time/TimeManager.h"

#include "framework/data/DataTime.h"
#include "framework/events/EventLog.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using CalendarLog = EventLog<EventName::NewMonth, EventName::NewWeek, EventName::NewDay, EventName::DateRefresh>;

// Central European time in POSIX form: one hour ahead of UTC, two from the last Sunday of March to
// the last Sunday of October.
constexpr auto centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

DriverOptions At(DateTime utc, std::string zone = "UTC") {
    return {.now = floor<std::chrono::seconds>(utc.ToClock()), .timeZone = std::move(zone)};
}

// One character per weekday starting with Monday, "x" for a day played: Tuesday and Wednesday give
// ".xx....".
std::string ActiveDays() {
    std::string days;
    for (bool active : DataTime::data->days_activity) days += active ? 'x' : '.';
    return days;
}

TEST(DateTime, KeepsTheStoredFormAndSurvivesAnyStoredValue) {
    EXPECT_EQ(DateTime(1970, 1, 1).ToStored(), 621'355'968'000'000'000 + (int64_t{1} << 62));
    // 2028 is a leap year, so a day after February 28 is still February and the next month starts
    // on March 1.
    EXPECT_EQ(DateTime(2028, 2, 28).AddDays(1).NextMonthStart().ToString(), "2028-03-01 00:00:00");
    EXPECT_EQ(DateTime(2027, 12, 31).NextMonthStart(), DateTime(2028, 1, 1));
    // A senseless stored value and a huge step both end within year 9999 instead of overflowing.
    EXPECT_EQ(DateTime::FromStored(-1).AddDays(1).AddSeconds(1e30).year(), 9999);
}

TEST(TimeManager, WaitsForNetworkTimeAndThenRollsEverything) {
    DriverOptions options = At({2027, 5, 10, 9});  // A Monday.
    options.networkTime = false;
    Driver driver(options);
    auto& log = CalendarLog::Start();
    driver.Run(4);
    TimeManager::Instance->SetTimer(TimerType::energy, 10);
    EXPECT_EQ(TimeManager::Instance->VerifyTimer(TimerType::energy, true), TimeManager::unsynced);
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(DataTime::data->days_active, 0);

    driver.SetNetworkTime(true);
    // Still false, because the answer does not arrive within this call; the following step brings
    // it.
    EXPECT_FALSE(TimeManager::Instance->VerifyTimeSync());
    driver.Step();
    EXPECT_TRUE(log.Take().starts_with("NewWeek NewMonth NewDay DateRefresh"));
    // The timer set before the sync was not kept for later, so it has to be set again.
    EXPECT_EQ(TimeManager::Instance->VerifyTimer(TimerType::energy, true), TimeManager::notRunning);

    // An hour later it is still Monday, so the day counts once; the restart 24 hours on makes it
    // two.
    driver.Restart(Driver::Exit::killed, 1h);
    EXPECT_EQ(DataTime::data->days_active, 1);
    EXPECT_EQ(ActiveDays(), "x......");
    EXPECT_EQ(DateTime::FromStored(DataTime::data->date_next_week), DateTime(2027, 5, 17));
    EXPECT_EQ(DateTime::FromStored(DataTime::data->date_next_month), DateTime(2027, 6, 1));
    driver.Restart(Driver::Exit::killed, 24h);
    EXPECT_EQ(DataTime::data->days_active, 2);
}

TEST(TimeManager, RollsWhatIsDueAfterAnAbsence) {
    Driver driver(At({2027, 5, 11, 12}));  // A Tuesday.
    auto& log = CalendarLog::Start();
    // The visits add up on one clock: Tuesday 14:00, Wednesday, back to Tuesday, Friday, Monday
    // the 17th, then Tuesday, June 1. Setting the clock back rolls nothing, the streak grows only
    // from one day to the next, and a new week clears the marks.
    const struct {
        std::chrono::hours away;
        const char *events, *activeDays;
        int streak;
    } visits[] = {
        {2h, "DateRefresh", ".x.....", 0},
        {24h, "NewDay DateRefresh", ".xx....", 1},
        {-24h, "DateRefresh", ".xx....", 1},
        {72h, "NewDay DateRefresh", ".xx.x..", 0},
        {72h, "NewWeek NewDay DateRefresh", "x......", 0},
        {15 * 24h, "NewMonth NewWeek NewDay DateRefresh", ".x.....", 0},
    };
    for (const auto& [away, events, activeDays, streak] : visits) {
        driver.StayAway(away);
        EXPECT_EQ(log.Take(), events);
        EXPECT_EQ(ActiveDays(), activeDays);
        EXPECT_EQ(DataTime::data->days_ret, streak);
    }
}

TEST(TimeManager, RollsAtLocalMidnightWhilePlaying) {
    // This is 23:59:50 local time on a Wednesday, ten seconds before July, so month and day roll
    // but the week does not.
    Driver driver(At({2027, 6, 30, 21, 59, 50}, centralEurope));
    auto& log = CalendarLog::Start();
    driver.RunUntil([&] { return DataTime::data->days_active == 2; });
    EXPECT_EQ(log.Take(), "NewMonth NewDay DateRefresh");
    EXPECT_GE(TimeManager::Instance->CurDate(), DateTime(2027, 7, 1));
    EXPECT_LE(TimeManager::Instance->CurDate(), DateTime(2027, 7, 1).AddSeconds(1.1));
}

TEST(TimeManager, TheDayEndsAtMidnightWhenTheClocksChange) {
    // Each is 01:00 local time; the second zone skips its midnight.
    const std::tuple<DateTime, const char*, float> cases[] = {
        {{2027, 3, 28, 0}, centralEurope, 22},
        {{2027, 10, 30, 23}, centralEurope, 24},
        {{2027, 3, 13, 6}, "CST5CDT,M3.2.0/0,M11.1.0/1", 23},
    };
    // March 28 has 23 hours, 22 of them left at 01:00, and October 31 has 25, which leaves 24.
    // Where midnight is skipped, the next day starts at 01:00, 23 hours on.
    for (const auto& [utc, zone, hoursLeft] : cases) {
        Driver driver(At(utc, zone));
        EXPECT_NEAR(TimeManager::Instance->VerifyTimer(TimerType::day_refresh, true) / 3600, hoursLeft, 0.01);
    }
}

TEST(TimeManager, TimersRunOnAcrossRestartsAndAreNeverRestarted) {
    Driver driver;
    const auto read = [](bool asLeft) { return TimeManager::Instance->VerifyTimer(TimerType::energy, asLeft); };
    TimeManager::Instance->SetTimer(TimerType::energy, 1000);
    driver.Restart(Driver::Exit::killed, 300s);
    // Ignored because the timer is running: 1000 less the 300 seconds away leaves about 700, and
    // the tolerance covers the time the restarts take.
    TimeManager::Instance->SetTimer(TimerType::energy, 50);
    EXPECT_NEAR(read(true), 700, 15);
    driver.StayAway(1h);
    EXPECT_EQ(read(true), 0);
    // The other reading stays at the full length of 1000, although more than 3900 seconds have
    // passed since the start.
    EXPECT_EQ(read(false), 1000);
    TimeManager::Instance->StopTimer(TimerType::energy);
    EXPECT_EQ(read(true), TimeManager::notRunning);
}

}  // namespace
