/*
 * Keeps both consents in preferences, where they are read afresh on each query, and passes changes
 * on to the running services.
 */
#include "publisher/services/PrivacyService.h"

#include "engine/storage/Preferences.h"
#include "publisher/IPublisherScreens.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/services/AnalyticsService.h"

namespace Ostrel {

namespace {

// Stored answers are found by these keys, so renaming one loses the player's choice.
constexpr std::string_view adsKey = "consent_ads";
constexpr std::string_view analyticsKey = "consent_analytics";

}  // namespace

OstrelGlimtInitCallbackResult PrivacyService::consent() const {
    return {.AdsConsentGranted = Preferences::Instance->GetInt(adsKey) == 1,
            .AnalyticsConsentGranted = Preferences::Instance->GetInt(analyticsKey) == 1};
}

void PrivacyService::ShowSettings(std::function<void()> closed) {
    screens.ShowPrivacy(*this, std::move(closed));
}

void PrivacyService::SetAdsConsent(bool granted) {
    Preferences::Instance->SetInt(adsKey, granted);
    // Only a withdrawal reaches the ad library here; a grant is just stored.
    if (!granted) PyxSdk::WithdrawConsent();
}

void PrivacyService::SetAnalyticsConsent(bool granted) {
    Preferences::Instance->SetInt(analyticsKey, granted);
    // Works at once both ways: `Write` checks this flag for each event, and events dropped before
    // a grant are not made up later.
    AnalyticsService::Instance->SetConsent(granted);
}

}  // namespace Ostrel
