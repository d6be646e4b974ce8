/*
 * Stands between the ad code and one platform implementation, and names the moments that can be
 * reported to it. Signals can be had in two ways: the static LatestSignals copies what the last
 * callback delivered, while GetLatestSignals asks the platform directly.
 */
#pragma once

#include "engine/core/Service.h"
#include "publisher/signals/IPyxContextSDK.h"
#include "publisher/signals/PyxContextSDKConfiguration.h"

#include <mutex>

namespace Ostrel::PYX {

/// The adapter to the context-signals service. Its statics give their defaults while there is none.
class PyxContextSDK : public Service<PyxContextSDK> {
public:
    // These three read the constants of the class that platformSdk is created with, not the state
    // of an instance. Another platform class has to be named here as well as there.
    static bool IsSdkInitialized() { return PyxContextSDKUnsupportedPlatform::IsInitialized; }
    static std::string SDKLicenseKey() { return PyxContextSDKUnsupportedPlatform::ContextSDKLicenseKey; }
    static std::string SDKVersion() { return PyxContextSDKUnsupportedPlatform::ContextSDKVersion; }
    static PyxContextSDKConfiguration LoadedContextSDKConfiguration();
    static OrderedJson LatestSignals();

    void Initialize(const PyxContextSDKConfiguration& config);
    void RefreshSignal(std::string_view trigger, std::string_view id);
    OrderedJson GetLatestSignals();

private:
    bool isInitialized = false;
    PyxContextSDKConfiguration configuration;
    // Guards only `latest`, which a callback may write from another thread.
    std::mutex SignalsLock;
    OrderedJson latest = OrderedJson::object();
    // Set from the start, so calls need no null check.
    std::unique_ptr<IPyxContextSDK> platformSdk = std::make_unique<PyxContextSDKUnsupportedPlatform>();
};

struct PyxContextSDKTriggerNames {
    static constexpr std::string_view TriggerBeforeBidRequest = "before_bid_request";
    static constexpr std::string_view TriggerADLoadRequest = "ad_load_request";
    static constexpr std::string_view TriggerADLoaded = "ad_loaded";
    static constexpr std::string_view TriggerADShown = "ad_shown";
    static constexpr std::string_view TriggerADShowFailed = "ad_show_failed";
    static constexpr std::string_view TriggerADClicked = "ad_clicked";
    static constexpr std::string_view TriggerADClosed = "ad_closed";
    static constexpr std::string_view Unknown = "unknown";
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxContextSDK;
