#pragma once

#include <string>

/// What the SDK knew when its start-up ended.
struct OstrelGlimtInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;  ///< Analytics runs whatever the consent.
    std::string CountryCode;
};
