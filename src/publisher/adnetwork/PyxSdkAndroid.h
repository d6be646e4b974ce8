/*
 * Maps each operation of the common interface to one named plugin method. Commands go through Call
 * and drop its result, while yes-or-no questions go through Ask. Events come back the other way,
 * through the callback proxy that is handed over at initialization.
 */
#pragma once

#include "engine/platform/NativeBridge.h"
#include "publisher/adnetwork/PyxSdkBase.h"

namespace Ostrel::PYX {

/// Reaches the ad library through its plugin class. Without that class every call does nothing.
class PyxSdkAndroid : public PyxSdkBase {
public:
    // Receives the plugin's events and acts on one method name only. It holds no state of the
    // client, since the handler it calls is static.
    class BackgroundEventCallbackProxy : public NativeProxy {
    public:
        BackgroundEventCallbackProxy();
        void Invoke(std::string_view method, const std::string& argument) override;
    };

    PyxSdkAndroid();

    bool IsInitialized() override { return Ask("isInitialized"); }
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override {
        Call("setSdkParameter", {key, value});
    }
    void SetPublisherSignal(const std::string& key, const std::string& value) override {
        Call("setPublisherSignal", {key, value});
    }
    void SetPublisherSignals(const std::string& json) override { Call("setPublisherSignals", {json}); }
    void SetTestAdsEnabled(bool enabled) override { Call("setTestMode", {enabled}); }
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override { Call("loadInterstitial"); }
    bool IsInterstitialReady() override { return Ask("isInterstitialReady"); }
    void ShowInterstitial() override { Call("showInterstitial"); }
    void LoadRewardedAd() override { Call("loadRewardedAd"); }
    bool IsRewardedAdReady() override { return Ask("isRewardedAdReady"); }
    void ShowRewardedAd() override { Call("showRewardedAd"); }

private:
    // The base class calls this at most once for an object, and only in standalone mode.
    void InitializeSdk() override { Call("initialize", {CallbackProxy}); }
    NativeValue Call(std::string_view method, std::initializer_list<NativeValue> arguments = {});
    // Only a boolean true counts, so without the plugin class each question is answered with
    // false.
    bool Ask(std::string_view method) { return Call(method) == NativeValue(true); }

    // Held weakly, so this object does not keep the class alive; Call has to lock it each time.
    std::weak_ptr<const NativeClass> PluginClass;
    std::shared_ptr<NativeProxy> CallbackProxy = std::make_shared<BackgroundEventCallbackProxy>();
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxSdkAndroid;
