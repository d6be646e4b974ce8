/*
 * Reads the context service's settings from a JSON record, with the current values as fallbacks.
 */
#include "publisher/signals/PyxContextSDKConfiguration.h"

#include "publisher/adnetwork/PyxSdkUtils.h"

#include <algorithm>

namespace Ostrel::PYX {

void PyxContextSDKConfiguration::Read(const nlohmann::json& record) {
    enabled = PyxSdkUtils::GetBoolFromDictionary(record, "enabled", enabled);
    // Clamped before the conversion: -5 becomes 0, where a direct cast to unsigned would give
    // 4294967291.
    delay = unsigned(std::max(0, PyxSdkUtils::GetIntFromDictionary(record, "delay", int(delay))));
    licenseKey = PyxSdkUtils::GetStringFromDictionary(record, "licenseKey", licenseKey);
}

std::string PyxContextSDKConfiguration::BuildLicenseKey() {
    return TOPPLETOWN_CONTEXT_LICENSE_KEY;
}

}  // namespace Ostrel::PYX
