/*
 * Turns numbers and seconds into display text. FormatValue and FormatPrice both go through Fixed,
 * which rounds and puts in the device's decimal separator, and then shorten or group the result.
 * FormatTime and FormatClock first cut their input to whole seconds with WholeSeconds.
 */
#include "framework/utils/NumberFormat.h"

#include "ui/frame/LocConstants.h"

#include <algorithm>
#include <locale>

#include <fmt/format.h>

namespace {

bool DeviceUsesComma() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',';
    } catch (const std::runtime_error&) {
        return false;  // The environment names a locale that is not installed.
    }
}

std::string Fixed(double value, int decimals) {
    // The locale is read once, at the first call, so a later change to it has no effect until the
    // next launch.
    static const bool comma = DeviceUsesComma();
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (comma) std::ranges::replace(text, '.', ',');
    return text;
}

/// A countdown that has run out, or a timer that is not running, shows as zero.
int WholeSeconds(float value) {
    // The cap keeps the value within an int, as converting a larger float would be undefined.
    // Not-a-number fails the comparison and gives 0.
    return value > 0 ? int(std::min(value, 2e9f)) : 0;
}

}  // namespace

std::string NumberFormat::FormatValue(double value, bool use_decimals) {
    if (value == 0) return "0";
    if (value < 10'000) return Fixed(value, use_decimals || value < 1 ? 2 : 0);

    constexpr std::pair<double, char> magnitudes[] = {{1e3, 'K'},  {1e6, 'M'},  {1e9, 'G'},  {1e12, 'T'},
                                                      {1e15, 'P'}, {1e18, 'E'}, {1e21, 'Z'}, {1e24, 'Y'}};
    // Relies on the ascending order: the last magnitude that fits wins, and values beyond the
    // table stay with 'Y'.
    auto chosen = magnitudes[0];
    for (const auto& magnitude : magnitudes) {
        if (value >= magnitude.first) chosen = magnitude;
    }
    // RemoveDotZero needs the single decimal: 150.0G becomes 150G, while 12.3K stays as it is.
    return RemoveDotZero(Fixed(value / chosen.first, 1) + chosen.second);
}

std::string NumberFormat::RemoveDotZero(std::string text) {
    for (const std::string_view zero : {".0", ",0"}) {
        for (size_t at = text.find(zero); at != std::string::npos; at = text.find(zero, at)) text.erase(at, 2);
    }
    return text;
}

std::string NumberFormat::FormatPrice(double value, bool hasDecimal) {
    std::string text = Fixed(value, hasDecimal ? 2 : 0);
    if (value < 1000) return text;
    const int wholeDigits = int(text.size()) - (hasDecimal ? 3 : 0);
    // Works from the right, so an inserted space does not shift the places still to come:
    // 1234567.50 has 7 whole digits and gets spaces at 4 and then at 1.
    for (int gap = wholeDigits - 3; gap > 0; gap -= 3) text.insert(size_t(gap), 1, ' ');
    return text;
}

std::string NumberFormat::FormatTime(float value) {
    // 3725 seconds are 62 minutes, shown as 1:02:05.
    const int seconds = WholeSeconds(value), minutes = seconds / 60;
    if (minutes < 60) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

std::string NumberFormat::FormatClock(float value) {
    const int seconds = WholeSeconds(value), minutes = seconds / 60, hours = minutes / 60;
    const auto twoUnits = [](int large, const std::string& largeUnit, int small, const std::string& smallUnit) {
        return fmt::format("{:02}{} {:02}{}", large, largeUnit, small, smallUnit);
    };
    // What is smaller than the second unit is cut off, not rounded: 104,400 seconds are 29 hours,
    // shown as one day and 5 hours.
    if (hours >= 24) return twoUnits(hours / 24, LocConstants::Day(), hours % 24, LocConstants::Hour());
    if (hours >= 1) return twoUnits(hours, LocConstants::Hour(), minutes % 60, LocConstants::Min());
    return twoUnits(minutes, LocConstants::Min(), seconds % 60, LocConstants::Sec());
}
