#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t ticksPerSecond = 10'000'000, ticksPerDay = 86'400 * ticksPerSecond;

    constexpr double totalSeconds() const { return double(ticks) / ticksPerSecond; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalSeconds() / 3600; }
    constexpr double totalDays() const { return double(ticks) / ticksPerDay; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

/// A reading of a calendar and a clock, in ticks since 0001-01-01 00:00. It does not know its time zone: whether it is
/// UTC or local is up to its holder. It stays within the years 1 to 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : count(std::clamp<int64_t>(ticks, 0, maxTicks)) {}
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : DateTime(unixEpoch +
                   std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count() *
                       TimeSpan::ticksPerDay +
                   ((hour * 60 + minute) * 60 + second) * TimeSpan::ticksPerSecond) {}

    /// From and to the form in the save files: the ticks with bit 62 set.
    static constexpr DateTime FromStored(int64_t stored) { return DateTime(stored & (utcFlag - 1)); }
    constexpr int64_t ToStored() const { return count | utcFlag; }
    /// From and to the system's clock, for a UTC reading.
    static DateTime FromClock(std::chrono::system_clock::time_point time);
    std::chrono::system_clock::time_point ToClock() const;
    /// The device's own idea of local time, which the player can set. Rules go by `TimeManager` instead.
    static DateTime DeviceNow();

    /// Between UTC and the device's time zone.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    constexpr int64_t ticks() const { return count; }
    constexpr int year() const { return int(calendar().year()); }
    constexpr int month() const { return int(unsigned(calendar().month())); }
    constexpr int day() const { return int(unsigned(calendar().day())); }
    constexpr int hour() const { return secondOfDay() / 3600; }
    constexpr int minute() const { return secondOfDay() / 60 % 60; }
    constexpr int second() const { return secondOfDay() % 60; }
    /// Monday 0 to Sunday 6.
    constexpr int weekday() const { return int(count / TimeSpan::ticksPerDay % 7); }
    /// The same day at 00:00.
    constexpr DateTime date() const { return DateTime(count - count % TimeSpan::ticksPerDay); }

    constexpr DateTime AddDays(int days) const { return DateTime(count + days * TimeSpan::ticksPerDay); }
    DateTime AddSeconds(double seconds) const;
    /// The first Monday after this day, and the first of the next month; both keep the time of day.
    constexpr DateTime NextWeekStart() const { return AddDays(7 - weekday()); }
    constexpr DateTime NextMonthStart() const {
        const auto lastDay = (calendar().year() / calendar().month() / std::chrono::last).day();
        return AddDays(int(unsigned(lastDay)) - day() + 1);
    }

    /// "2026-03-02 14:05:09", for logs.
    std::string ToString() const;

    constexpr TimeSpan operator-(DateTime other) const { return {count - other.count}; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t utcFlag = int64_t{1} << 62;
    static constexpr int64_t unixEpoch = 719'162 * TimeSpan::ticksPerDay;
    static constexpr int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    constexpr int secondOfDay() const { return int(count % TimeSpan::ticksPerDay / TimeSpan::ticksPerSecond); }
    constexpr std::chrono::year_month_day calendar() const {
        return std::chrono::sys_days(std::chrono::days((date().count - unixEpoch) / TimeSpan::ticksPerDay));
    }
    /// Seconds by which local time is ahead at this UTC reading.
    long ZoneOffset() const;

    int64_t count = 0;
};
