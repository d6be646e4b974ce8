/*
 * Turns the saved day, week and month over by network time and keeps the saved timers. Once a
 * second OnFrame looks at the day's timer; when that has run out, or a sync reports success,
 * UpdateDaysAction reads the network date, calls the New methods that are due and starts the three
 * calendar timers again. A timer is saved as a start date and a duration, so the time passed is
 * worked out from the network date when asked for. The New methods date their work from
 * curDateTime, which must be set before them.
 */
#include "framework/time/TimeManager.h"

#include "framework/data/DataProgress.h"
#include "framework/data/DataTime.h"
#include "framework/events/EventsManager.h"
#include "framework/time/NTPDate.h"

namespace Quillmere::TimeSystem {

float TimeManager::UnscaledDeltaTime() {
    // At a scale of 0.5 the answer is the slowed frame time; above 0 and up to 0.1 it is the full
    // real time.
    if (TimeScale() == 0) return 0;
    return TimeScale() <= 0.1f ? UnscaledFullDeltaTime() : DeltaTime();
}

void TimeManager::OnCreated() {
    ntpDate = NTPDate::Instance;
    curDateTime = DateTime::DeviceNow();
}

void TimeManager::OnEnabled() {
    Listen(this, EventName::TimeSyncDone, &TimeManager::OnTimeSynced);
}

void TimeManager::OnFrame() {
    if (!active_timer || (daily_timer += UnscaledFullDeltaTime()) < daily_time_check) return;
    daily_timer = 0;
    // Only a timer that has run out gives exactly 0, where the remainder is clamped. The answers
    // -1 and -10 mean no time or no timer, and must not turn the day.
    if (VerifyTimer(TimerType::day_refresh, true) == 0) UpdateDaysAction();
}

void TimeManager::OnTimeSynced(bool synced) {
    if (synced) UpdateDaysAction();
}

bool TimeManager::VerifyTimeSync() {
    return ntpDate->IsTimeSynced();
}

bool TimeManager::IsTimeSyncedRaw() const {
    return ntpDate->IsTimeSyncedRaw();
}

void TimeManager::UpdateDaysAction() {
    DataTime& saved = *DataTime::data;
    utcDateTime = ntpDate->CurDate();
    curDateTime = utcDateTime.ToLocal();
    const DateTime today = curDateTime.date();

    if (saved.date_launch == 0) saved.date_launch = ConvertDateTime(curDateTime);
    // The week turns before the day here and below, since NewWeek clears the activity marks and
    // NewDay then sets today's.
    if (saved.date_next_week == 0) NewWeek();
    if (saved.date_next_month == 0) NewMonth();
    if (saved.days_prev == 0) NewDay();

    // Read before the NewDay below overwrites days_prev, because the streak compares this date
    // with today.
    dayLastDateTime = DateTime::FromStored(saved.days_prev);
    if (dayLastDateTime.date() < today) {
        if (DateTime::FromStored(saved.date_next_month).date() <= today) NewMonth();
        if (DateTime::FromStored(saved.date_next_week).date() <= today) NewWeek();
        NewDay();
    }

    RestartUntil(TimerType::day_refresh, today.AddDays(1));
    RestartUntil(TimerType::week_refresh, DateTime::FromStored(saved.date_next_week));
    RestartUntil(TimerType::month_refresh, DateTime::FromStored(saved.date_next_month));
    active_timer = true;
    EventsManager::Instance->TriggerEvent(EventName::DateRefresh);
}

void TimeManager::RestartUntil(TimerType type, DateTime localDay) {
    // SetTimer leaves a running timer alone, so the old one has to be cleared first.
    StopTimer(type);
    // Measured in UTC: the day on which the clocks change is not 24 hours long.
    SetTimer(type, float((localDay.date().ToUtc() - utcDateTime).totalSeconds()));
}

void TimeManager::NewDay() {
    DataTime& saved = *DataTime::data;
    const bool streak = saved.days_prev != 0 && dayLastDateTime.date().AddDays(1) == curDateTime.date();
    saved.days_prev = ConvertDateTime(curDateTime);
    ++saved.days_active;
    saved.days_ret = streak ? saved.days_ret + 1 : 0;
    // On a Wednesday entry 2 becomes true and 3 to 6 false, while 0 and 1 keep what they held.
    for (int day = CurrentDayOfWeekID(); day < 7; ++day) saved.days_activity[day] = day == CurrentDayOfWeekID();
    DataProgress::data->stage_total_done_of_day = DataProgress::data->stage_total_done;
    saved.Save();
    DataProgress::data->Save();
    EventsManager::Instance->TriggerEvent(EventName::NewDay);
}

void TimeManager::NewWeek() {
    DataTime::data->days_activity.Fill(false);
    DataTime::data->date_next_week = ConvertDateTime(curDateTime.date().NextWeekStart());
    DataTime::data->Save();
    EventsManager::Instance->TriggerEvent(EventName::NewWeek);
}

void TimeManager::NewMonth() {
    DataTime::data->date_next_month = ConvertDateTime(curDateTime.date().NextMonthStart());
    DataTime::data->Save();
    EventsManager::Instance->TriggerEvent(EventName::NewMonth);
}

void TimeManager::SetTimer(TimerType type, float seconds) {
    DataTime& saved = *DataTime::data;
    if (!VerifyTimeSync() || saved.date_timers[type] != 0) return;
    saved.date_timers[type] = ntpDate->CurDate().ToStored();
    saved.timers[type] = seconds;
    saved.Save();
}

float TimeManager::VerifyTimer(TimerType type, bool asLeft) const {
    const DataTime& saved = *DataTime::data;
    if (!IsTimeSyncedRaw()) return unsynced;
    if (saved.date_timers[type] == 0) return notRunning;
    const float duration = saved.timers[type];
    const float elapsed = float((ntpDate->CurDate() - DateTime::FromStored(saved.date_timers[type])).totalSeconds());
    // Of 60 seconds started 45 seconds ago, 15 are left and 45 have passed; after 70 seconds the
    // answers are 0 and 60.
    return asLeft ? std::max(duration - elapsed, 0.0f) : std::min(elapsed, duration);
}

void TimeManager::StopTimer(TimerType type) {
    DataTime::data->date_timers[type] = 0;
    DataTime::data->timers[type] = 0;
    DataTime::data->Save();
}

// The next period begins where the last one ended, however late the call comes: an hour started at
// 12:00 then counts from 13:00.
void TimeManager::ContinueTimer(TimerType type) {
    DataTime& saved = *DataTime::data;
    saved.date_timers[type] = DateTime::FromStored(saved.date_timers[type]).AddSeconds(saved.timers[type]).ToStored();
    saved.Save();
}

}  // namespace Quillmere::TimeSystem
