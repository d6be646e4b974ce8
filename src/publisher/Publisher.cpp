/*
 * Creates the publisher's services, registers them with PublisherSdk and keeps them running from
 * the frame loop. The screens object is set up first because services take a reference to it, and
 * PublisherSdk::Instance must already exist.
 */
#include "publisher/Publisher.h"

#include "engine/input/Input.h"
#include "publisher/debug/PyxContextSDKDebuggerScreen.h"
#include "publisher/debug/PyxDebuggerScreen.h"
#include "publisher/facade/PublisherSdk.h"
#include "publisher/houseads/HouseAds.h"
#include "publisher/services/AdsService.h"
#include "publisher/services/AnalyticsService.h"
#include "publisher/services/PrivacyService.h"
#include "publisher/services/RatingService.h"

namespace Ostrel {

Publisher::Publisher(std::unique_ptr<IPublisherScreens> screens, PublisherOptions options)
    : presenter(std::move(screens)), analytics(std::make_shared<AnalyticsService>()),
      privacyService(std::make_shared<PrivacyService>(*presenter)),
      ads(std::make_shared<AdsService>(*presenter, options.withMediation)), signals(std::move(options.adsRemoved)) {
    PublisherSdk& sdk = *PublisherSdk::Instance;
    sdk.privacy = privacyService;
    sdk.analytics = analytics;
    sdk.ads = ads;
    sdk.rating = std::make_shared<RatingService>(*presenter);
    if (options.adLibrary) library = std::make_unique<HouseAds>(*presenter);

    if (!options.debugMenu) return;
    debuggers.push_back(std::make_unique<PyxDebuggerScreen>());
    debuggers.push_back(std::make_unique<PyxContextSDKDebuggerScreen>());
    // Debuggers with an equal order index stay in the order they were added.
    std::ranges::stable_sort(debuggers, {}, &CustomDebugger::GetOrderIndex);
}

// Defined here because the header only declares HouseAds, and destroying a unique_ptr needs the
// full type.
Publisher::~Publisher() = default;

void Publisher::BeginFrame() {
    if (library) library->BeginFrame();
    // Work queued by other threads runs before analytics and ads update, so its effects are in
    // place for them in the same frame.
    mainThread.Update();
    analytics->Update();
    ads->Update();
    if (!debuggers.empty() && Input::Instance->Pressed(Key::f12)) presenter->ToggleDebugMenu(debuggers);
}

void Publisher::EndFrame() {
    if (library) library->EndFrame();
}

}  // namespace Ostrel
