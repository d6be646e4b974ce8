#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimerType.h"

namespace Quillmere::TimeSystem {

class NTPDate;

/// The game's clock: the frame's timing, the local date by network time, the turn of the day, week and month, and the
/// timers that run on between launches.
class TimeManager : public Component, public SingleInstance<TimeManager, SecondInstance::replaces> {
public:
    /// What `VerifyTimer` answers when it has no time to tell.
    static constexpr float unsynced = -1, notRunning = -10;

    static float DeltaTime() { return Time::deltaTime(); }
    /// For menu countdowns: 0 while the game is paused, and not slowed by a deep slow motion.
    static float UnscaledDeltaTime();
    static float UnscaledFullDeltaTime() { return Time::unscaledDeltaTime(); }
    static float GameTime() { return float(Time::time()); }
    static float TimeScale() { return Time::timeScale(); }

    /// Local time at the last answer or rollover, standing still in between; the device's own before the first.
    DateTime CurDate() const { return curDateTime; }
    int CurrentDayOfWeekID() const { return DayOfWeekID(curDateTime); }
    /// Monday 0 to Sunday 6.
    static int DayOfWeekID(DateTime date) { return date.weekday(); }
    static int MinutesPassed(DateTime date) { return date.hour() * 60 + date.minute(); }
    static int64_t ConvertDateTime(DateTime localDate) { return localDate.ToStored(); }

    /// Also asks for network time when there is none, which gives up a request still under way: not for every frame.
    bool VerifyTimeSync();
    bool IsTimeSyncedRaw() const;

    /// Does nothing without network time, or while that timer runs.
    void SetTimer(TimerType type, float seconds);
    /// Seconds left, at least 0, or passed, at most the duration; otherwise `unsynced` or `notRunning`.
    float VerifyTimer(TimerType type, bool asLeft) const;
    void StopTimer(TimerType type);
    /// Moves the timer's start on by its duration.
    void ContinueTimer(TimerType type);

private:
    static constexpr float daily_time_check = 1;  ///< Seconds between two looks at the day's timer.

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnTimeSynced(bool synced);

    void UpdateDaysAction();
    void NewDay();
    void NewWeek();
    void NewMonth();
    void RestartUntil(TimerType type, DateTime localDay);

    Ref<NTPDate> ntpDate;
    DateTime curDateTime, utcDateTime, dayLastDateTime;
    bool active_timer = false;
    float daily_timer = 0;
};

}  // namespace Quillmere::TimeSystem

using Quillmere::TimeSystem::TimeManager;
