/*
 * Ends start-up on the first frame by handing one consent result to analytics, then ads, then the
 * waiting handlers, and keeps it for whoever subscribes later.
 */
#include "publisher/facade/PublisherSdk.h"

#include "engine/core/Log.h"

#include <utility>

namespace Ostrel {

PublisherSdk::PublisherSdk(SdkSettings given) : settings(std::move(given)), remoteConfig(settings.remoteConfig) {}

void PublisherSdk::SubscribeOnInitFinished(InitHandler handler) {
    if (initResult) {
        handler(*initResult);
    } else {
        waiting.push_back(std::move(handler));
    }
}

void PublisherSdk::BeginFrame() {
    if (initResult) return;
    const OstrelGlimtInitCallbackResult result = privacy->consent();
    analytics->Initialize(result);
    ads->Initialize(result);
    // Stored before the handlers run, so a handler that subscribes another gets it called at once
    // instead of left in a list that is not read again.
    initResult = result;
    for (const InitHandler& handler : std::exchange(waiting, {})) {
        try {
            handler(result);
        } catch (const std::exception& error) {
            ReportError(error.what());
        }
    }
}

void PublisherSdk::LeaveBreadcrumb(std::string text) {
    constexpr size_t kept = 16;
    // At 16 the oldest goes first, so a 17th text leaves numbers 2 to 17.
    if (breadcrumbs.size() == kept) breadcrumbs.pop_front();
    breadcrumbs.push_back(std::move(text));
}

void PublisherSdk::ReportError(std::string_view what) const {
    Log::Error("Exception caught: {}", what);
    for (const std::string& breadcrumb : breadcrumbs) Log::Info("Before that: {}", breadcrumb);
}

}  // namespace Ostrel
