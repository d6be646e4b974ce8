/*
 * Reads each member by turning it into text first and then parsing that text, so 5 and "5" give
 * the same result. Parsers return nullopt for what they can't read, and the readers put the
 * fallback in its place.
 */
#include "publisher/adnetwork/PyxSdkUtils.h"

#include "engine/core/Json.h"
#include "engine/text/Unicode.h"

#include <charconv>

namespace Ostrel::PYX {

std::string PyxSdkUtils::GetStringFromDictionary(const Map& map, const char* key, std::string fallback) {
    const auto found = map.find(key);
    return found == map.end() || found->is_null() ? fallback : ToInvariantString(*found);
}

bool PyxSdkUtils::GetBoolFromDictionary(const Map& map, const char* key, bool fallback) {
    // A JSON true becomes "True" and then true, but the number 1 becomes "1", which is no boolean
    // and gives the fallback.
    return ParseBool(GetStringFromDictionary(map, key)).value_or(fallback);
}

int PyxSdkUtils::GetIntFromDictionary(const Map& map, const char* key, int fallback) {
    return ParseInt(GetStringFromDictionary(map, key)).value_or(fallback);
}

double PyxSdkUtils::GetDoubleFromDictionary(const Map& map, const char* key, double fallback) {
    return ParseNumber(GetStringFromDictionary(map, key)).value_or(fallback);
}

std::string PyxSdkUtils::ToInvariantString(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Text is returned bare, because dump would put quotes around it.
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

std::optional<bool> PyxSdkUtils::ParseBool(std::string_view text) {
    const std::string word = Unicode::ToLower(Unicode::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<double> PyxSdkUtils::ParseNumber(std::string_view text) {
    std::string digits = Unicode::Trim(text);
    // Commas go wherever they stand: "1,234" becomes 1234, and "1,2" becomes 12.
    std::erase(digits, ',');
    if (digits.starts_with('(') && digits.ends_with(')')) digits = '-' + digits.substr(1, digits.size() - 2);
    // Moves a trailing sign to the front, so "5-" becomes "-5".
    if (digits.ends_with('-') || digits.ends_with('+')) std::rotate(digits.begin(), digits.end() - 1, digits.end());
    // from_chars accepts a leading minus but no plus, so a plus is skipped.
    const char *first = digits.data() + digits.starts_with('+'), *last = digits.data() + digits.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up, so "12px" fails, as do "inf" and "nan".
    return error == std::errc{} && end == last && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> PyxSdkUtils::ParseInt(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    // The range is checked before the cast, which would be undefined for a larger number. "1e3"
    // gives 1000, while "2.5" gives nothing.
    if (!value || *value != std::trunc(*value) || *value < INT32_MIN || *value > INT32_MAX) return {};
    return int(*value);
}

}  // namespace Ostrel::PYX
