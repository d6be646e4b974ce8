#include "publisher/signals/PyxSignalsCollector.h"

#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/signals/PyxAdsSignalsCollector.h"
#include "publisher/signals/PyxAppSignalsCollector.h"
#include "publisher/signals/PyxContextSDKSignalsCollector.h"

namespace Ostrel::PYX {

PyxSignalsCollector::PyxSignalsCollector(std::function<bool()> adsRemoved) : adsRemoved(std::move(adsRemoved)) {}

PyxSignalsCollector::~PyxSignalsCollector() = default;

void PyxSignalsCollector::Initialize(bool consent, const PyxContextSDKConfiguration& contextSDKConfiguration) {
    if (std::exchange(isInitialized, true)) return;
    PyxLogger::Guarded("Pyx publisher signals: initialization error: ", [&] {
        if (consent) {
            const AnalyticsService& analytics = *AnalyticsService::Instance;
            appSignalsCollector = std::make_unique<PyxAppSignalsCollector>(analytics);
            adsSignalsCollector = std::make_unique<PyxAdsSignalsCollector>(analytics.storage(), adsRemoved);
            contextSDKSignalsCollector = std::make_unique<PyxContextSDKSignalsCollector>(contextSDKConfiguration);
            canCollectSignals = true;
            Subscribe();
        }
        SendSignals();
    });
}

void PyxSignalsCollector::StopCollecting() {
    if (canCollectSignals.exchange(false)) SendSignals();
}

void PyxSignalsCollector::Listen(auto& notice, auto handler) {
    notice.Add("PyxSignalsCollector", [this, handler](const auto& payload) {
        if (canCollectSignals) handler(payload);
    });
}

void PyxSignalsCollector::Subscribe() {
    AnalyticsNotices& notices = AnalyticsService::Instance->notices;
    PyxAppSignalsCollector* app = appSignalsCollector.get();
    PyxAdsSignalsCollector* ads = adsSignalsCollector.get();

    Listen(notices.OnGameFinishedEvent, std::bind_front(&PyxAppSignalsCollector::UpdateInfo, app));
    Listen(notices.OnImpressionTrackedEvent, std::bind_front(&PyxAdsSignalsCollector::UpdateAdImpressionInfo, ads));
    for (const AdFormat format : enumValues<AdFormat>) SubscribeToAds(format);
    Listen(notices.OnTrackPerformanceMetricsEvent,
           std::bind_front(&PyxAppSignalsCollector::UpdatePerformanceInfo, app));
    Listen(notices.OnAttributionChangedEvent, std::bind_front(&PyxAppSignalsCollector::UpdateAttributionInfo, app));
    Listen(notices.OnAdIncident, std::bind_front(&PyxAdsSignalsCollector::UpdateAdIncidentInfo, ads));
}

void PyxSignalsCollector::SubscribeToAds(AdFormat format) {
    AdNotices& notices = AnalyticsService::Instance->notices.ads[format];
    PyxAdsSignalsCollector* ads = adsSignalsCollector.get();
    PyxContextSDKSignalsCollector* context = contextSDKSignalsCollector.get();

    // The context service hears of the interstitials' loads alone; it follows every format's show and close.
    const bool toldOfLoads = format == AdFormat::Interstitial;
    Listen(notices.OnLoadRequestEvent, [=, this](const AdNotice& ad) {
        if (toldOfLoads) context->OnAdLoadRequestEvent(ad.impressionId);
        ads->UpdateLoadRequestInfo(format, ad);
        SendSignals();
    });
    Listen(notices.OnLoadedEvent, [=, this](const AdNotice& ad) {
        if (toldOfLoads) context->OnAdLoadedEvent(ad.impressionId);
        ads->UpdateAdLoadedInfo(format, ad);
        SendSignals();
    });
    Listen(notices.OnShownEvent, [=](const AdNotice& ad) {
        context->OnAdShownEvent(ad.impressionId);
        ads->ResetLastAdInfo(format);
    });
    Listen(notices.OnShowFailedEvent, [=](const AdNotice& ad) { context->OnAdShowFailedEvent(ad.impressionId); });
    Listen(notices.OnClickedEvent, [=](const AdNotice& ad) {
        context->OnAdClickedEvent(ad.impressionId);
        ads->UpdateAdClickInfo(format);
    });
    Listen(notices.OnClosedEvent, [=](const AdNotice& ad) {
        context->OnAdClosedEvent(ad.impressionId);
        ads->UpdateAdCloseInfo(format, ad);
    });
    Listen(notices.OnAdReviewEvent, [=](const std::string& id) { ads->UpdateAdReviewInfo(format, id); });
}

void PyxSignalsCollector::SendSignals() {
    PyxLogger::Guarded("Send Publisher Signals error: ", [this] {
        OrderedJson signals{{"halvern_version", PyxAppSignalsCollector::HalvernVersion()}};
        if (canCollectSignals) {
            appSignalsCollector->WriteSignals(signals);
            adsSignalsCollector->WriteSignals(signals);
            signals["contextsdk_signals"] = contextSDKSignalsCollector->GetLatestSignals();
        }
        lastSent = ToText(signals);
        PyxSdk::SetPublisherSignals(*lastSent);
    });
}

}  // namespace Ostrel::PYX
