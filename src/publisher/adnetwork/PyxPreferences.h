/*
 * Keeps each debug switch as an integer under a fixed key, through one shared pair of getter and
 * setter.
 */
#pragma once

#include "engine/storage/Preferences.h"

namespace Ostrel::PYX {

/// The debug screen's switches, kept across launches.
class PyxPreferences {
public:
    static bool IsTestAdsEnabled() { return GetBool(testAdsKey); }
    static void SetTestAdsEnabled(bool value) { SetBool(testAdsKey, value); }
    static bool IsDebugModeEnabled() { return GetBool(debugModeKey); }
    static void SetDebugModeEnabled(bool value) { SetBool(debugModeKey, value); }

    static bool GetBool(std::string_view key, bool fallback = false) {
        // The fallback goes in as 0 or 1, and a stored number other than 1 reads as false.
        return Preferences::Instance->GetInt(key, fallback) == 1;
    }
    static void SetBool(std::string_view key, bool value) { Preferences::Instance->SetInt(key, value); }

private:
    // If a key's text changes, a choice saved under the old one is no longer read.
    static constexpr std::string_view testAdsKey = "pyx_test_ads_enabled";
    static constexpr std::string_view debugModeKey = "pyx_debug_mode_enabled";
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxPreferences;
