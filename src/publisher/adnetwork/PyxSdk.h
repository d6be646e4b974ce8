#pragma once

#include "engine/core/Service.h"
#include "publisher/adnetwork/IPyxSdk.h"
#include "publisher/signals/PyxContextSDKConfiguration.h"

#include <memory>
#include <vector>

namespace Ostrel::PYX {

/// The ad-network client, for the ads service to drive. Its static operations need one object of it to be alive; when
/// that goes, so do the client's handlers, queued events and logger.
class PyxSdk : public Service<PyxSdk> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view PluginVersion = "2.0.3";

    ~PyxSdk();

    /// A second call only sends the parameters again.
    static void Initialize(PyxSdkInitializationMode initializationMode, bool consent, const Parameters& extraParameters,
                           const PyxContextSDKConfiguration& contextSDKConfiguration);
    /// Stops the signals at once. Consent that is newly given counts from the next start.
    static void WithdrawConsent();

    static bool IsSdkInitialized() { return Bridge().IsInitialized(); }
    static void SetTestAdsEnabled(bool enabled) { Bridge().SetTestAdsEnabled(enabled); }
    static void SetDebugModeEnabled(bool enabled) { Bridge().SetDebugModeEnabled(enabled); }
    static void SetSdkParameter(const std::string& key, const std::string& value) {
        Bridge().SetSdkParameter(key, value);
    }
    static void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }
    static void SetPublisherSignal(const std::string& key, const std::string& value) {
        Bridge().SetPublisherSignal(key, value);
    }
    static void SetPublisherSignals(const std::string& json) { Bridge().SetPublisherSignals(json); }
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }

    /// The ad library's own report of its state.
    static std::optional<std::string> LogSdkStateSnapshot() { return Bridge().LogSdkDebugInfo(); }
    /// The signals that were sent last.
    static std::optional<std::string> LogSdkDebugInfo();

    static void LoadInterstitial() { Bridge().LoadInterstitial(); }
    static bool IsInterstitialReady() { return Bridge().IsInterstitialReady(); }
    static void ShowInterstitial() { Bridge().ShowInterstitial(); }
    static void LoadRewardedAd() { Bridge().LoadRewardedAd(); }
    static bool IsRewardedAdReady() { return Bridge().IsRewardedAdReady(); }
    static void ShowRewardedAd() { Bridge().ShowRewardedAd(); }

private:
    static IPyxSdk& Bridge();
    static void SendConsent(bool consent) { SetSdkParameter("tcf_mode", consent ? "1" : "2"); }

    std::unique_ptr<IPyxSdk> platformSdk;  ///< Made on first use.
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxSdk;
