/*
 * Starts the ad library in one of two ways and turns what it reports into calls on one
 * `IAdListener`. Standalone, handlers on `PyxSdkCallbacks` pass the client's typed events on. With
 * mediation, a `MediationProxy` goes to the library as its callback, parses each JSON text and
 * picks the listener's method by the event's name. The listener is held by reference throughout.
 */
#include "publisher/services/AdAdapters.h"

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/platform/NativeBridge.h"
#include "publisher/adnetwork/AdPlugin.h"
#include "publisher/adnetwork/HalvernThreadExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/adnetwork/PyxSdkCallbacks.h"

namespace Ostrel {

namespace {

constexpr std::string_view subscriber = "StandaloneAdAdapter";

// Covers the events that have the same shape for both formats. `OnAdHidden` is left to the caller,
// since the rewarded one also carries `rewardUser`.
void Subscribe(auto& events, AdFormat format, IAdListener& listener) {
    events.OnAdLoaded.Add(subscriber, std::bind_front(&IAdListener::OnLoaded, &listener, format));
    events.OnAdLoadFailed.Add(subscriber, std::bind_front(&IAdListener::OnLoadFailed, &listener, format));
    events.OnAdImpression.Add(subscriber, std::bind_front(&IAdListener::OnImpression, &listener, format));
    events.OnAdClicked.Add(subscriber, [&listener, format](const PyxAdInfo&) { listener.OnClicked(format); });
}

class MediationProxy : public NativeProxy {
public:
    // The interface name must be this one: `HouseAds::Initialize` throws on a callback with
    // another.
    explicit MediationProxy(IAdListener& listener) : NativeProxy(AdPlugin::callbackName), listener(listener) {}

    void Invoke(std::string_view, const std::string& argument) override {
        Guarded([&] {
            const Json event = ParseJson(argument);
            // An impression is delivered at once, on the thread that called; the other events go
            // through the executor. The suffix matches the impressions of both formats.
            if (PyxAdInfo::From(event).Name.ends_with(AdPlugin::impression)) return Deliver(event);
            // The queued action has a guard of its own because the outer one may have returned by
            // the time it runs. It takes a copy of `event`, which is local here.
            HalvernThreadExecutor::Execute([this, event] { Guarded([&] { Deliver(event); }); });
        });
    }

private:
    static void Guarded(const auto& action) { PyxLogger::Guarded("Mediation callback failed: ", action); }

    // A format's event is named by its prefix followed by the kind, so one pass over the formats
    // finds it. A name that matches nothing is dropped without a word.
    void Deliver(const Json& event) {
        const PyxAdInfo ad = PyxAdInfo::From(event);
        if (ad.Name == AdPlugin::initializedEvent)
            listener.OnInitialized(PyxSdkUtils::GetBoolFromDictionary(event, "isSuccessfullyInitialized"));
        for (const AdFormat format : enumValues<AdFormat>) {
            const auto is = [&](std::string_view what) {
                return ad.Name == std::string(AdPlugin::eventPrefixes[format]).append(what);
            };
            if (is(AdPlugin::loaded)) listener.OnLoaded(format, ad);
            if (is(AdPlugin::loadFailed)) listener.OnLoadFailed(format, PYX::PyxErrorInfo::From(event));
            if (is(AdPlugin::impression)) listener.OnImpression(format, ad);
            if (is(AdPlugin::clicked)) listener.OnClicked(format);
            // `HouseAds` sends `rewardUser` for rewarded ads only; for an interstitial
            // `AdsService::Finish` does not use the value.
            if (is(AdPlugin::hidden))
                listener.OnHidden(format, PyxSdkUtils::GetBoolFromDictionary(event, "rewardUser", true));
        }
    }

    IAdListener& listener;
};

}  // namespace

void StartStandaloneAds(IAdListener& listener, bool consent, const PyxContextSDKConfiguration& configuration) {
    PyxSdkCallbacks::OnSdkInitialized.Add(subscriber, [&listener](bool success) {
        PyxSdkCallbacks::OnSdkInitialized.Remove(subscriber);
        listener.OnInitialized(success);
    });
    // The handlers are in place before `Initialize` below, so that an event raised during start-up
    // is not missed.
    Subscribe(PyxSdkCallbacks::Interstitial, AdFormat::Interstitial, listener);
    Subscribe(PyxSdkCallbacks::Rewarded, AdFormat::Rewarded, listener);
    // An interstitial has no reward to report, hence the fixed false.
    PyxSdkCallbacks::Interstitial.OnAdHidden.Add(
        subscriber, [&listener](const PyxAdInfo&) { listener.OnHidden(AdFormat::Interstitial, false); });
    PyxSdkCallbacks::Rewarded.OnAdHidden.Add(subscriber, [&listener](bool rewardUser, const PyxAdInfo&) {
        listener.OnHidden(AdFormat::Rewarded, rewardUser);
    });
    PyxSdk::Initialize(PYX::PyxSdkInitializationMode::Standalone, consent, {}, configuration);
}

void StartMediatedAds(IAdListener& listener, bool consent, const PyxContextSDKConfiguration& configuration) {
    PyxSdk::Initialize(PYX::PyxSdkInitializationMode::WithMediation, consent, {}, configuration);
    // The client is initialised first, then the library itself. `HouseAds` hands the proxy to its
    // `EventThread`, whose shared pointer keeps it alive after this call.
    PyxLogger::Guarded("Mediation has no ad library: ", [&] {
        NativeBridge::Instance->FindClass(AdPlugin::className)
            .lock()
            ->CallStatic("initialize", {std::make_shared<MediationProxy>(listener)});
    });
}

}  // namespace Ostrel
