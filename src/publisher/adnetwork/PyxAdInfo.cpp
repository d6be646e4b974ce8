/*
 * Turns the ad library's event dictionaries into typed records and formats those records as text.
 */
#include "publisher/adnetwork/PyxAdInfo.h"

#include <fmt/format.h>

namespace Ostrel::PYX {

PyxAdInfo PyxAdInfo::From(const PyxSdkUtils::Map& event) {
    const auto text = [&](const char* key) { return PyxSdkUtils::GetStringFromDictionary(event, key); };
    // The values fill the fields by position, in the order the struct declares them. Four of them
    // are strings, so a swapped pair would still compile.
    return {text("name"), text("id"), text("adFormat"), PyxSdkUtils::GetDoubleFromDictionary(event, "revenue"),
            text("creativeId")};
}

std::string PyxAdInfo::ToString() const {
    return fmt::format("[PyxAdInfo: name={0}, id={1}, adFormat={2}, revenue={3}, creativeId={4}]", Name, Id, AdFormat,
                       Revenue, CreativeId);
}

PyxErrorInfo PyxErrorInfo::From(const PyxSdkUtils::Map& event) {
    // The fallback of -1 matches the default of Code.
    return {PyxSdkUtils::GetIntFromDictionary(event, "errorCode", -1),
            PyxSdkUtils::GetStringFromDictionary(event, "errorMessage")};
}

std::string PyxErrorInfo::ToString() const {
    return fmt::format("[ErrorInfo code: {0}, message: {1}]", Code, Message);
}

}  // namespace Ostrel::PYX
