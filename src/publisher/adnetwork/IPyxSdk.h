/*
 * Lets callers drive the ad library through one abstract interface, whichever platform stands
 * behind it. The mode given at initialization says who starts the library, and both ad formats
 * have their own load, readiness and show calls. Loading and showing return nothing, so a caller
 * has to ask for readiness separately.
 */
#pragma once

#include <optional>
#include <string>

namespace Ostrel::PYX {

enum class PyxSdkInitializationMode {
    WithMediation,  ///< Another layer starts the ad library and hears its events.
    Standalone,
};

/// One platform's road to the ad library.
class IPyxSdk {
public:
    virtual ~IPyxSdk() = default;

    virtual void Initialize(PyxSdkInitializationMode initializationMode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    // The result may be absent, which differs from an empty text, so check it before reading.
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::IPyxSdk;
