#pragma once

#include "engine/core/Service.h"
#include "publisher/IPublisherScreens.h"
#include "publisher/adnetwork/HalvernThreadExecutor.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/signals/PyxPublisherSignals.h"

namespace Ostrel {

class AdsService;
class AnalyticsService;
class HouseAds;

struct PublisherOptions {
    bool adLibrary = true;  ///< False plays as on a device without one.
    bool withMediation = false;
    bool debugMenu = false;  ///< F12 opens it.
    std::function<bool()> adsRemoved;
};

/// Owns the real services and puts them behind the facade. Add it to the engine after the `PublisherSdk`.
class Publisher : public System, public Service<Publisher> {
public:
    Publisher(std::unique_ptr<IPublisherScreens> screens, PublisherOptions options);
    ~Publisher() override;

    void BeginFrame() override;
    void EndFrame() override;

    PrivacyService& privacy() const { return *privacyService; }
    IPublisherScreens& screens() const { return *presenter; }

private:
    std::unique_ptr<IPublisherScreens> presenter;
    HalvernThreadExecutor mainThread;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<PrivacyService> privacyService;
    std::shared_ptr<AdsService> ads;
    PyxSdk client;
    PyxPublisherSignals signals;
    std::vector<std::unique_ptr<CustomDebugger>> debuggers;  ///< Empty unless the debug menu is allowed.
    std::unique_ptr<HouseAds> library;  ///< Last, so that its thread ends before anything that it calls.
};

}  // namespace Ostrel

using Ostrel::Publisher;
