#pragma once

#include <chrono>
#include <string>

namespace Ostrel {

struct DateTimeExtension {
    /// Such as "2024-03-05T07:08:09.010Z". Every offered language separates the time with a colon.
    static std::string ToIsoFormat(std::chrono::system_clock::time_point time, char timeSeparator = ':');
};

}  // namespace Ostrel

using Ostrel::DateTimeExtension;
