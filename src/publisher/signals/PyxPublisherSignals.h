#pragma once

#include "engine/core/Service.h"
#include "publisher/signals/PyxSignalsCollector.h"

namespace Ostrel::PYX {

/// The facts about the install, the run and the ads seen that the ad library gets before each request.
class PyxPublisherSignals : public Service<PyxPublisherSignals> {
public:
    explicit PyxPublisherSignals(std::function<bool()> adsRemoved) : collector(std::move(adsRemoved)) {}

    static void Initialize(bool consent, const PyxContextSDKConfiguration& contextSDKConfiguration) {
        Instance->collector.Initialize(consent, contextSDKConfiguration);
    }
    static void StopCollecting() { Instance->collector.StopCollecting(); }
    static std::optional<std::string> GetLastCollectedSignals() {
        return Instance ? Instance->collector.LastCollectedSignals() : std::nullopt;
    }

private:
    PyxSignalsCollector collector;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxPublisherSignals;
