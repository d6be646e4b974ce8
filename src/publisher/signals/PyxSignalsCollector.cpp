/*
 * Joins the app, ads and context collectors into one JSON text for the ad library. Initialize
 * creates them and subscribes to the analytics notices, whose handlers update the collectors. The
 * text is rebuilt and sent at the end of Initialize, at each load request and each loaded ad, and
 * when collecting stops. One flag, canCollectSignals, decides whether the handlers act and whether
 * the text is the full set or just the version.
 */
#include "publisher/signals/PyxSignalsCollector.h"

#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/signals/PyxAdsSignalsCollector.h"
#include "publisher/signals/PyxAppSignalsCollector.h"
#include "publisher/signals/PyxContextSDKSignalsCollector.h"

namespace Ostrel::PYX {

PyxSignalsCollector::PyxSignalsCollector(std::function<bool()> adsRemoved) : adsRemoved(std::move(adsRemoved)) {}

// Defined here, where the three collectors are complete types and can be destroyed.
PyxSignalsCollector::~PyxSignalsCollector() = default;

void PyxSignalsCollector::Initialize(bool consent, const PyxContextSDKConfiguration& contextSDKConfiguration) {
    // Only the first call counts, whatever its consent: after a call without consent, a later one
    // with it changes nothing.
    if (std::exchange(isInitialized, true)) return;
    PyxLogger::Guarded("Pyx publisher signals: initialization error: ", [&] {
        if (consent) {
            const AnalyticsService& analytics = *AnalyticsService::Instance;
            appSignalsCollector = std::make_unique<PyxAppSignalsCollector>(analytics);
            adsSignalsCollector = std::make_unique<PyxAdsSignalsCollector>(analytics.storage(), adsRemoved);
            contextSDKSignalsCollector = std::make_unique<PyxContextSDKSignalsCollector>(contextSDKConfiguration);
            // Set only when all three collectors exist, because CollectSignals uses them without a
            // check.
            canCollectSignals = true;
            Subscribe();
        }
        // Sent without consent too, and then holds the version alone.
        SendSignals();
    });
}

void PyxSignalsCollector::StopCollecting() {
    // The exchange lets only the call that really stops the collecting send. That text replaces
    // the full signals with the version alone. The collectors and subscriptions stay.
    if (canCollectSignals.exchange(false)) SendSignals();
}

void PyxSignalsCollector::Listen(auto& notice, auto handler) {
    // The flag is tested at each event and not when subscribing, so StopCollecting silences every
    // handler without removing it.
    notice.Add("PyxSignalsCollector", [this, handler](const auto& payload) {
        if (canCollectSignals) handler(payload);
    });
}

void PyxSignalsCollector::Subscribe() {
    AnalyticsNotices& notices = AnalyticsService::Instance->notices;
    // The handlers keep these plain pointers, so the collectors must not be replaced or destroyed
    // while the notices can still fire.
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
    // Sending comes last, so that the text already has the new request count and impression id.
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
    // The reset clears the click, skip and review id of the ad before, so it has to come ahead of
    // this ad's own click, review and close. Nothing is sent on show, click or close; those facts
    // go out with the next load request or loaded ad.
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
    // The id waits in the ad's last facts until the close update copies it into the record.
    Listen(notices.OnAdReviewEvent, [=](const std::string& id) { ads->UpdateAdReviewInfo(format, id); });
}

void PyxSignalsCollector::SendSignals() {
    PyxLogger::Guarded("Send Publisher Signals error: ", [this] {
        // If building the text throws, lastSent keeps the former one and the library is not
        // called.
        lastSent =
            ToText(canCollectSignals ? CollectSignals()
                                     : OrderedJson{{"halvern_version", PyxAppSignalsCollector::HalvernVersion()}});
        PyxSdk::SetPublisherSignals(*lastSent);
    });
}

// Call only while canCollectSignals is set. Members put through PutIfSet may be absent, while
// those assigned directly are present in every full text.
OrderedJson PyxSignalsCollector::CollectSignals() {
    PyxAppSignalsCollector& app = *appSignalsCollector;
    const PyxAdsSignalsCollector& ads = *adsSignalsCollector;
    // Read once, so that the total and the session count below come from the same moment.
    const PyxGameCount games = app.GameCount();

    // The ad library reads the members in this order; "appstore_id" belongs to another platform's store.
    OrderedJson signals{{"halvern_version", PyxAppSignalsCollector::HalvernVersion()}};
    PutIfSet(signals, "oglimt_version", app.OgVersion);
    signals["plugin_version"] = PyxSdk::PluginVersion;
    PutIfSet(signals, "session_id", app.Session.id);
    PutIfSet(signals, "install_date", app.FirstAppLaunchDate);
    PutIfSet(signals, "session_start_date", app.SessionStartDate);
    PutIfSet(signals, "prev_session_start_date", app.PreviousSessionStartDate);
    signals["app_open_count_since_install"] = app.AppOpenCountSinceInstall;
    signals["session_count_since_install"] = app.Session.count;
    PutIfSet(signals, "qel_user_id", app.QelUserId);
    PutIfSet(signals, "mmp_id", app.AttributionUserId());
    signals["game_count_since_install"] = games.TotalSinceInstall;
    signals["game_count"] = games.SessionCount;
    signals["perf_metrics"] = app.PerfMetrics();
    signals["game_count_success"] = app.GameWonCount;
    signals["play_time"] = app.PlayTime;
    signals["total_time"] = app.TimeSinceStartup();
    signals["attribution"] = app.AttributionData();
    // The load indexes start again at 1 in each run, unlike the click counts below, which are
    // restored from storage.
    signals["fs_load_index"] = ads.AdLoadedIndex().fs;
    signals["rv_load_index"] = ads.AdLoadedIndex().rv;
    signals["fs_count_since_install"] = ads.InterstitialCountSinceInstall();
    signals["rv_count_since_install"] = ads.RewardedVideoCountSinceInstall();
    signals["fs_click_count_since_install"] = ads.AdClickCount().fs;
    signals["rv_click_count_since_install"] = ads.AdClickCount().rv;
    signals["rev_gen"] = ads.SessionRevenue();
    signals["rev_gen_since_install"] = ads.TotalRevenue();
    // The latest request of either format, so it equals one of the two ids that follow.
    PutIfSet(signals, "qel_impression_id", ads.AdImpressionIds().CurrentAdId);
    PutIfSet(signals, "qel_fs_impression_id", ads.AdImpressionIds().fs);
    PutIfSet(signals, "qel_rv_impression_id", ads.AdImpressionIds().rv);
    signals["count_req"] = ads.LoadRequestCount();
    signals["has_last_click"] = ads.ClickInfoDictionary();
    // Each of these lists holds at most 20 ads as Record fills them. The previous session's list
    // does not change during a run.
    signals["last_x_session_desc"] = ads.ActiveSessionAds();
    signals["prev_x_session_desc"] = ads.PreviousSessionAds();
    signals["first_x_session_desc"] = ads.FirstSessionsAds();
    // This and "is_premium" are ints, so they are written as 0 or 1 and not as true or false.
    signals["has_skip_prior_rv"] = ads.HasSkippedRv();
    signals["purchase_since_install"] = ads.UserPurchases();
    signals["is_premium"] = ads.IsPremiumUser();
    // Asked of the platform at this moment, not taken from what the last callback left.
    signals["contextsdk_signals"] = contextSDKSignalsCollector->GetLatestSignals();
    return signals;
}

}  // namespace Ostrel::PYX
