#include "framework/time/DateTime.h"

#include "engine/core/Time.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

}  // namespace

DateTime DateTime::FromClock(std::chrono::system_clock::time_point time) {
    return DateTime(unixEpoch + floor<Ticks>(time.time_since_epoch()).count());
}

std::chrono::system_clock::time_point DateTime::ToClock() const {
    return std::chrono::system_clock::time_point(Ticks(count - unixEpoch));
}

DateTime DateTime::DeviceNow() {
    return FromClock(Time::deviceNow()).ToLocal();
}

long DateTime::ZoneOffset() const {
    tzset();  // The device may have moved to another zone.
    const time_t seconds = (count - unixEpoch) / TimeSpan::ticksPerSecond;
    tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
}

DateTime DateTime::ToLocal() const {
    return AddSeconds(double(ZoneOffset()));
}

DateTime DateTime::ToUtc() const {
    // Around a change of the clocks a reading may occur twice or never: the offset from before the change gives the
    // first of the two, or the moment of the jump.
    const DateTime before = AddSeconds(double(-AddDays(-1).ZoneOffset()));
    const DateTime after = AddSeconds(double(-AddDays(1).ZoneOffset()));
    return before.ToLocal() != *this && after.ToLocal() == *this ? after : before;
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::clamp(seconds * TimeSpan::ticksPerSecond, -double(maxTicks), double(maxTicks));
    return DateTime(count + std::llround(ticks));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}
