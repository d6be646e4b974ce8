/*
 * Parses an event's JSON, finds the handler list by the event's name and calls the handlers with
 * typed data. ForwardEvent takes the initialization event itself and offers others to the
 * interstitial events, then to the rewarded ones. InvokeEvent then either runs the handlers on the
 * calling thread or queues them for the main thread. Parsing and lookup happen on the calling
 * thread in both cases.
 */
#include "publisher/adnetwork/PyxSdkCallbacks.h"

#include "engine/core/Json.h"
#include "publisher/adnetwork/AdPlugin.h"
#include "publisher/adnetwork/PyxEventExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"

#include <fmt/format.h>

namespace Ostrel::PYX {

namespace {

constexpr size_t maxSubscribers = 5;

// Takes the handlers as they are when the event arrives, so one added while the call waits in the
// queue does not get this event.
template <class... Args>
void InvokeEvent(const HandlerList<Args...>& event, const std::string& eventName, bool invokeInBackground,
                 const Args&... payload) {
    auto handlers = event.Capture();
    if (handlers.empty()) return;
    // Only a warning: with six handlers it names the last one, and all six are still called.
    if (handlers.size() > maxSubscribers)
        PyxLogger::LogWarning(fmt::format("Event {} has too many subscribers (>5)", handlers.back().name));
    // Two values occur only for a rewarded close, so only that event's payload is logged here.
    if constexpr (sizeof...(Args) == 2) {
        const auto [rewardUser, ad] = std::tie(payload...);
        PyxLogger::LogDebug(fmt::format("Invoking event: {0}. Params: {1}, {2}", eventName,
                                        PyxSdkUtils::ToInvariantString(rewardUser), ad.ToString()));
    }

    // Owns the handlers and copies of the payload, because a queued call runs after this
    // function's arguments are gone.
    auto call = [handlers = std::move(handlers), payload...] {
        for (const auto& handler : handlers) handler.call(payload...);
    };
    // One guard covers the whole loop, so a handler that throws keeps the later ones from running
    // for this event.
    if (invokeInBackground)
        PyxLogger::Guarded(fmt::format("Error in event: {}, ", eventName), call);
    else
        PyxEventExecutor::ExecuteOnMainThread(std::move(call));
}

/// False when the event is not one of this format's.
template <class... Hidden>
bool ForwardAdEvent(const PyxAdEvents<Hidden...>& events, AdFormat format, const std::string& name, const Json& props) {
    const std::string_view prefix = AdPlugin::eventPrefixes[format];
    if (!name.starts_with(prefix)) return false;
    // What follows the format's prefix tells which event it is.
    const std::string_view what = std::string_view(name).substr(prefix.size());
    const PyxAdInfo ad = PyxAdInfo::From(props);

    if (what == AdPlugin::loaded) {
        InvokeEvent(events.OnAdLoaded, name, false, ad);
    } else if (what == AdPlugin::loadFailed) {
        InvokeEvent(events.OnAdLoadFailed, name, false, PyxErrorInfo::From(props));
    } else if (what == AdPlugin::displayed) {
        InvokeEvent(events.OnAdDisplayed, name, false, ad);
    } else if (what == AdPlugin::clicked) {
        InvokeEvent(events.OnAdClicked, name, false, ad);
    } else if (what == AdPlugin::impression) {
        // The only event raised in the background; its handlers must not count on being on the
        // main thread.
        InvokeEvent(events.OnAdImpression, name, true, ad);
    } else if (what != AdPlugin::hidden) {
        // An unknown ending also gives false, so ForwardEvent can try the other format and at last
        // log the name.
        return false;
    } else if constexpr (sizeof...(Hidden) == 2) {
        // The library may leave the member out of a close that pays.
        InvokeEvent(events.OnAdHidden, name, false, PyxSdkUtils::GetBoolFromDictionary(props, "rewardUser", true), ad);
    } else {
        InvokeEvent(events.OnAdHidden, name, false, ad);
    }
    return true;
}

// These four lists have the same type in both formats and fit one array. The failure list has its
// own type, and the close's type depends on the format.
void ClearAdEvents(auto& events) {
    for (auto* event : {&events.OnAdLoaded, &events.OnAdDisplayed, &events.OnAdClicked, &events.OnAdImpression})
        event->Clear();
    events.OnAdLoadFailed.Clear();
    events.OnAdHidden.Clear();
}

}  // namespace

void PyxSdkCallbacks::ForwardEvent(std::string_view eventPropsStr) {
    // Empty text becomes a null value, which fails the object check and is logged, where parsing
    // it would throw.
    const Json props = eventPropsStr.empty() ? Json() : ParseJson(eventPropsStr);
    if (!props.is_object()) return PyxLogger::LogError("Failed to forward event due to invalid event data");
    const std::string name = PyxSdkUtils::GetStringFromDictionary(props, "name");
    if (name.empty()) return PyxLogger::LogError("Event name is missing in the forwarded event data");

    // A missing or unreadable success member counts as false.
    if (name == AdPlugin::initializedEvent)
        InvokeEvent(OnSdkInitialized, name, false,
                    PyxSdkUtils::GetBoolFromDictionary(props, "isSuccessfullyInitialized"));
    else if (!ForwardAdEvent(Interstitial, AdFormat::Interstitial, name, props) &&
             !ForwardAdEvent(Rewarded, AdFormat::Rewarded, name, props))
        PyxLogger::LogWarning("Unknown PYX Ads event fired: " + name);
}

void PyxSdkCallbacks::Clear() {
    OnSdkInitialized.Clear();
    ClearAdEvents(Interstitial);
    ClearAdEvents(Rewarded);
}

}  // namespace Ostrel::PYX
