/*
 * Turns each ad event into a refresh of the context signals under that event's trigger name. The
 * service is initialized in the constructor, so events can follow at once.
 */
#pragma once

#include "publisher/signals/PyxContextSDK.h"

namespace Ostrel::PYX {

/// Tells the context-signals service of each moment of an ad, by its impression id.
class PyxContextSDKSignalsCollector {
public:
    explicit PyxContextSDKSignalsCollector(const PyxContextSDKConfiguration& config) { sdk.Initialize(config); }

    OrderedJson GetLatestSignals() { return sdk.GetLatestSignals(); }

    void OnAdLoadRequestEvent(std::string_view id) { sdk.RefreshSignal(Names::TriggerADLoadRequest, id); }
    void OnAdLoadedEvent(std::string_view id) { sdk.RefreshSignal(Names::TriggerADLoaded, id); }
    void OnAdShownEvent(std::string_view id) { sdk.RefreshSignal(Names::TriggerADShown, id); }
    void OnAdShowFailedEvent(std::string_view id) { sdk.RefreshSignal(Names::TriggerADShowFailed, id); }
    void OnAdClickedEvent(std::string_view id) { sdk.RefreshSignal(Names::TriggerADClicked, id); }
    // A close asks twice: once for the ad that ended, then for the next bid request, which has no
    // impression id yet and so goes as unknown.
    void OnAdClosedEvent(std::string_view id) {
        sdk.RefreshSignal(Names::TriggerADClosed, id);
        sdk.RefreshSignal(Names::TriggerBeforeBidRequest, Names::Unknown);
    }

private:
    using Names = PyxContextSDKTriggerNames;

    PyxContextSDK sdk;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxContextSDKSignalsCollector;
