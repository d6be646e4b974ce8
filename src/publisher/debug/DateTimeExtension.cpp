/*
 * Splits a time into its UTC date and time of day and prints both with fixed widths.
 */
#include "publisher/debug/DateTimeExtension.h"

#include <fmt/format.h>

namespace Ostrel {

std::string DateTimeExtension::ToIsoFormat(std::chrono::system_clock::time_point time, char timeSeparator) {
    using namespace std::chrono;
    // Rounds down, also before 1970: one millisecond before the epoch gives
    // 1969-12-31T23:59:59.999Z.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Finer digits are cut off, not rounded.
    const hh_mm_ss clock(floor<milliseconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}{}{:02}{}{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), timeSeparator, clock.minutes().count(),
                       timeSeparator, clock.seconds().count(), clock.subseconds().count());
}

}  // namespace Ostrel
