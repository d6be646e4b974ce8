/*
 * Keeps one ad ready for each format and shows one at a time. `OnInitialized` requests the first
 * ads; from then on a slot goes from `Load` to `OnLoaded`, through `Show` to `Finish`, which loads
 * the next. `Update` drives the retries and both timeouts, so it has to keep running. `slots`
 * holds what is known of each format's current ad, and `showing` exists from the request to show
 * until `Finish`. The library's answers come in through the `On...` methods, and analytics is told
 * of the steps on the way.
 */
#include "publisher/services/AdsService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "publisher/IPublisherScreens.h"
#include "publisher/adnetwork/HalvernThreadExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/facade/PublisherSdk.h"
#include "publisher/services/AdAdapters.h"
#include "publisher/services/AnalyticsService.h"

namespace Ostrel {

namespace {

using AdMoment = AnalyticsService::AdMoment;

constexpr const char* networkName = "PYX";

/// Keeps the client's chatter out of the log unless that is verbose.
class QuietLogger : public PyxLogger::ICustomLogger {
    // `levels` is indexed by the number of `level`, so its entries must follow the order of
    // `PyxLogger::LogLevel`.
    void Log(std::string_view tag, std::string_view message, PyxLogger::LogLevel level) override {
        constexpr ::Log::Level levels[] = {::Log::Level::debug, ::Log::Level::error, ::Log::Level::warning,
                                           ::Log::Level::debug};
        ::Log::Write(levels[int(level)], fmt::format("{} {}", tag, message));
    }
};

// A record under the configuration's own class name wins over one under the general name; with
// neither, the defaults stay. The two are not merged.
PyxContextSDKConfiguration ContextConfiguration() {
    const RemoteConfig& remote = PublisherSdk::Instance->remoteConfig;
    PyxContextSDKConfiguration configuration;
    const nlohmann::json* record = remote.FirstRecord(configuration.className);
    if (!record) record = remote.FirstRecord(configuration.generalClassName);
    if (record) configuration.Read(*record);
    return configuration;
}

}  // namespace

void AdsService::Initialize(const OstrelGlimtInitCallbackResult& consent) {
    // Set before the start, so that the messages of start-up already go through it.
    PyxLogger::SetCustomLogger(std::make_shared<QuietLogger>());
    PyxLogger::Guarded("Ads cannot start: ", [&] {
        (withMediation ? StartMediatedAds : StartStandaloneAds)(*this, consent.AdsConsentGranted,
                                                                ContextConfiguration());
    });
}

void AdsService::Update() {
    // `loadAt` is either the time of a retry or the deadline of a request that got no answer; both
    // end in a new `Load`, which sets it again.
    for (const AdFormat format : enumValues<AdFormat>)
        if (slots[format].loadAt && Time::realTime() >= *slots[format].loadAt) Load(format);

    if (!showing) return;
    // Counts from the request to show, not from the impression, so the reported duration includes
    // the wait for the ad to appear.
    showing->seconds += Time::unscaledDeltaTime();
    // A library may lose an ad without any event, as `HouseAds` does with `failToShow`. Without
    // this limit `showing` would stay set and block both formats.
    if (!showing->displayed && showing->seconds > showTimeout) Finish(false);
}

void AdsService::ShowBanner(std::function<void(float)> displayed) {
    // Before start-up has ended only the latest request is kept; `OnInitialized` carries it out.
    if (initialized)
        displayed(screens.ShowBanner());
    else
        bannerRequest = std::move(displayed);
}

void AdsService::HideBanner() {
    // Drops a request that still waits, or the banner would appear after it was hidden.
    bannerRequest = nullptr;
    screens.HideBanner();
}

Node* AdsService::bannerCloseButton() const {
    return screens.bannerCloseButton();
}

bool AdsService::IsAvailable(AdFormat format, bool showLogs) const {
    // The slot and the client must both say yes, and an ad of either format on show makes both
    // unavailable.
    const bool available =
        !showing && slots[format].loaded &&
        (format == AdFormat::Interstitial ? PyxSdk::IsInterstitialReady() : PyxSdk::IsRewardedAdReady());
    if (showLogs) Log::Info("{} ad: {}", EnumName(format), available ? "ready" : "not ready");
    return available;
}

bool AdsService::AreInterstitialDisplayConditionsMet() {
    return pacing.Allows(Time::realTime(), AnalyticsService::Instance->storage());
}

void AdsService::ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, std::string_view placement) {
    // `ignoreConditions` skips the pacing only; `Show` still checks that an ad is there.
    if (!ignoreConditions && !AreInterstitialDisplayConditionsMet()) return done(false);
    Show(AdFormat::Interstitial, std::move(done), placement);
}

void AdsService::ShowRewardedVideo(std::function<void(bool)> done, std::string_view placement) {
    Show(AdFormat::Rewarded, std::move(done), placement);
}

void AdsService::Load(AdFormat format) {
    Slot& slot = slots[format];
    // Replaces the whole notice under a new id, so whatever is to be reported of the previous ad
    // must be sent before this.
    slot.ad = {.impressionId = AnalyticsService::Instance->NewId()};
    slot.loaded = false;
    // The deadline for an answer: `OnLoaded` clears it and `OnLoadFailed` puts the time of the
    // retry in its place.
    slot.loadAt = Time::realTime() + loadTimeout;
    AnalyticsService::Instance->TrackAd(format, AdMoment::load_request, slot.ad);
    PyxLogger::Guarded("Cannot load an ad: ",
                       format == AdFormat::Interstitial ? PyxSdk::LoadInterstitial : PyxSdk::LoadRewardedAd);
}

void AdsService::Show(AdFormat format, std::function<void(bool)> done, std::string_view placement) {
    if (!IsAvailable(format, false)) return done(false);
    slots[format].ad.placement = placement;
    // Set before the library is called, so that an event raised during that call already finds its
    // ad showing. From here on `Finish` owes the call of `done`.
    showing = Showing{format, std::move(done)};
    PyxLogger::Guarded("Cannot show an ad: ",
                       format == AdFormat::Interstitial ? PyxSdk::ShowInterstitial : PyxSdk::ShowRewardedAd);
}

void AdsService::MarkDisplayed() {
    // Needs `showing` to be set. A repeated impression stops here, so `shown` is tracked once for
    // each ad.
    if (std::exchange(showing->displayed, true)) return;
    const AdNotice& ad = slots[showing->format].ad;
    AnalyticsService::Instance->TrackAd(showing->format, AdMoment::shown, ad);
    AnalyticsService::Instance->notices.ads[showing->format].OnAdReviewEvent.Raise(ad.creative);
}

void AdsService::Finish(bool rewardUser) {
    // Emptied first: the handler at the end may ask for another ad, and a late event for this one
    // is ignored.
    const Showing ended = *std::exchange(showing, std::nullopt);
    const bool rewarded = ended.format == AdFormat::Rewarded;
    AnalyticsService& analytics = *AnalyticsService::Instance;
    AdNotice& ad = slots[ended.format].ad;
    // Only an ad that was displayed counts for the pacing. One shown for 5.8 seconds is recorded
    // as about 5800 ms.
    if (ended.displayed) {
        ad.durationMs = int(ended.seconds * 1000);
        if (rewarded) ad.rewarded = rewardUser;
        analytics.TrackAd(ended.format, AdMoment::closed, ad);
        pacing.OnAdClosed(ended.format, Time::realTime());
    } else {
        analytics.TrackAd(ended.format, AdMoment::show_failed, ad);
        analytics.notices.OnAdIncident.Raise({"NOT_DISPLAYED", {}, ad.creative, std::string(EnumName(ended.format))});
    }
    // Comes after the tracking, because `ad` refers to the slot that this overwrites, and before
    // the handler, so that the next ad is under way whatever the handler does.
    Load(ended.format);
    PyxLogger::Guarded("An ad's handler failed: ", [&] { ended.done(rewarded ? rewardUser : ended.displayed); });
}

void AdsService::OnInitialized(bool success) {
    // Without a start nothing is loaded, so both formats stay unavailable and a banner request
    // goes on waiting.
    if (!success) return Log::Warning("The ad library did not start");
    initialized = true;
    for (const AdFormat format : enumValues<AdFormat>) Load(format);
    // `initialized` is already true here; otherwise `ShowBanner` would just store the request
    // again.
    if (bannerRequest) ShowBanner(std::exchange(bannerRequest, nullptr));
}

void AdsService::OnLoaded(AdFormat format, const PyxAdInfo& ad) {
    Slot& slot = slots[format];
    // A second report for the same request changes nothing; `Load` resets the flag.
    if (std::exchange(slot.loaded, true)) return;
    slot.loadAt.reset();
    slot.retryDelay = firstRetry;
    slot.ad.network = networkName;
    slot.ad.creative = ad.CreativeId;
    // Test ads of `HouseAds` report a revenue of 0, which leaves `cpm` as `Load` left it.
    if (ad.Revenue > 0) slot.ad.cpm = ad.Revenue;
    AnalyticsService::Instance->TrackAd(format, AdMoment::loaded, slot.ad);
}

void AdsService::OnLoadFailed(AdFormat format, const PYX::PyxErrorInfo& error) {
    // While an ad of this format shows, its slot still describes that ad, and `Finish` will load
    // the next one anyway.
    if (IsShowing(format)) return;
    Slot& slot = slots[format];
    Log::Debug("No {} ad: {}", EnumName(format), error.ToString());
    slot.loaded = false;
    // The delay is used and then doubled: after a success, failures wait `firstRetry`, twice that,
    // four times that, up to `longestRetry`.
    slot.loadAt = Time::realTime() + slot.retryDelay;
    slot.retryDelay = std::min(slot.retryDelay * 2, longestRetry);
}

void AdsService::OnImpression(AdFormat format, const PyxAdInfo& ad) {
    AnalyticsService::Instance->TrackImpression({format, ad.Revenue});
    // The revenue is tracked at once on the calling thread, while `showing` is left to the
    // executor. The check is inside the action because the ad may have ended by then.
    HalvernThreadExecutor::Execute([this, format] {
        if (IsShowing(format)) MarkDisplayed();
    });
}

void AdsService::OnClicked(AdFormat format) {
    if (IsShowing(format)) AnalyticsService::Instance->TrackAd(format, AdMoment::clicked, slots[format].ad);
}

void AdsService::OnHidden(AdFormat format, bool rewardUser) {
    // An ad that `Update` has already given up on gets no second `Finish`, so its handler is not
    // called twice.
    if (IsShowing(format)) Finish(rewardUser);
}

}  // namespace Ostrel
