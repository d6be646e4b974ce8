#pragma once

#include <string>

namespace Quillmere::UtilsSystem {

/// Numbers and durations as the screens show them. Decimals follow the device's separator.
class NumberFormat {
public:
    /// "9999", "12.3K", "150G". Below 1 there are always two decimals.
    static std::string FormatValue(double value, bool use_decimals = false);
    /// "1 234 567.50".
    static std::string FormatPrice(double value, bool hasDecimal = false);
    /// Seconds as "07:05" or "1:02:05".
    static std::string FormatTime(float value);
    /// Seconds in their two largest units: "01d 05h", "05h 12m", "12m 09s".
    static std::string FormatClock(float value);
    /// Drops every ".0", then every ",0": "10.0K" becomes "10K".
    static std::string RemoveDotZero(std::string text);
};

}  // namespace Quillmere::UtilsSystem

using Quillmere::UtilsSystem::NumberFormat;
