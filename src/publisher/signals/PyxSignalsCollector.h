#pragma once

#include "publisher/services/AdFormat.h"
#include "publisher/services/StoredJson.h"
#include "publisher/signals/PyxContextSDKConfiguration.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace Ostrel::PYX {

class PyxAdsSignalsCollector;
class PyxAppSignalsCollector;
class PyxContextSDKSignalsCollector;

/// Builds the signals and pushes them to the ad library: at the start, and after each load request and loaded ad.
class PyxSignalsCollector {
public:
    explicit PyxSignalsCollector(std::function<bool()> adsRemoved);
    ~PyxSignalsCollector();

    /// Only the first call counts. Without consent it sends the engine's version alone and listens to nothing.
    void Initialize(bool consent, const PyxContextSDKConfiguration& contextSDKConfiguration);
    /// For the rest of the run, as if there had been no consent.
    void StopCollecting();
    void SendSignals();

    const std::optional<std::string>& LastCollectedSignals() const { return lastSent; }

private:
    void Subscribe();
    void SubscribeToAds(AdFormat format);
    void Listen(auto& notice, auto handler);
    OrderedJson CollectSignals();

    std::function<bool()> adsRemoved;
    bool isInitialized = false;
    std::atomic<bool> canCollectSignals = false;
    std::unique_ptr<PyxAppSignalsCollector> appSignalsCollector;
    std::unique_ptr<PyxAdsSignalsCollector> adsSignalsCollector;
    std::unique_ptr<PyxContextSDKSignalsCollector> contextSDKSignalsCollector;
    std::optional<std::string> lastSent;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxSignalsCollector;
