#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Ostrel::PYX {

/// Forgiving readers of an event's members: a value may come as its own type or as text. Each gives `fallback` for a
/// member that is absent, null or unreadable.
class PyxSdkUtils {
public:
    using Map = nlohmann::json;

    static std::string GetStringFromDictionary(const Map& map, const char* key, std::string fallback = {});
    static bool GetBoolFromDictionary(const Map& map, const char* key, bool fallback = false);
    static int GetIntFromDictionary(const Map& map, const char* key, int fallback = 0);
    static double GetDoubleFromDictionary(const Map& map, const char* key, double fallback = 0);
    static std::string ToInvariantString(const nlohmann::json& value);

    /// "true" or "false" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);
    /// Allows spaces around it, a sign before or after, brackets for a minus, thousands commas and an exponent.
    static std::optional<double> ParseNumber(std::string_view text);
    /// The same, for a whole number that fits.
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxSdkUtils;
