/*
 * Gives the game one set of static functions and passes each call to the service that does the
 * work: ads, analytics, privacy, rating or remote configuration. It keeps no state of its own;
 * each call finds the SDK object anew through Sdk. Ad and privacy handlers pass through Callable
 * first, so the services can call them without a check.
 */
#include "publisher/facade/OstrelGlimt.h"

#include "publisher/facade/PublisherSdk.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

PublisherSdk& Sdk() {
    // A call made before the SDK object exists, or after it is gone, throws here instead of
    // following a null pointer.
    if (!PublisherSdk::Instance) throw std::logic_error("OstrelGlimt was called without a PublisherSdk");
    return *PublisherSdk::Instance;
}

/// The game may pass no handler; the services always get one.
template <class... Args>
std::function<void(Args...)> Callable(std::function<void(Args...)> handler) {
    // An empty std::function throws when called, so a function that does nothing takes its place.
    return handler ? std::move(handler) : [](Args...) {};
}

}  // namespace

void OstrelGlimt::SubscribeOnInitFinishedEvent(std::function<void(const OstrelGlimtInitCallbackResult&)> handler) {
    Sdk().SubscribeOnInitFinished(std::move(handler));
}

const nlohmann::json* OstrelGlimt::RemoteRecord(std::string_view className) {
    return Sdk().remoteConfig.FirstRecord(className);
}

bool OstrelGlimt::IsChinaApp() {
    return Sdk().settings.chinaEdition;
}

void OstrelGlimt::OnGameStarted(std::string_view levelNumber, const EventProperties& eventContextProperties) {
    // The breadcrumb is left before analytics runs, so it is already there if that call fails.
    Sdk().LeaveBreadcrumb(fmt::format("level {} started", levelNumber));
    Sdk().analytics->OnGameStarted(levelNumber, eventContextProperties);
}

void OstrelGlimt::OnGameFinished(bool levelComplete, float score, const EventProperties& eventContextProperties) {
    Sdk().LeaveBreadcrumb(levelComplete ? "level won" : "level lost");
    // The ads service hears of the finished game before analytics does, and is not told the result
    // or the score.
    Sdk().ads->OnGameFinished();
    Sdk().analytics->OnGameFinished(levelComplete, score, eventContextProperties);
}

void OstrelGlimt::OnItemTransaction(const ItemTransactionParameters& parameters) {
    Sdk().analytics->OnItemTransaction(parameters);
}

void OstrelGlimt::OnGamePauseButtonClicked(bool pauseStatus) {
    Sdk().analytics->OnGamePauseButtonClicked(pauseStatus);
}

void OstrelGlimt::OnGameInteractable() {
    Sdk().analytics->OnGameInteractable();
}

void OstrelGlimt::ShowBanner(std::function<void(float)> onBannerDisplayed) {
    // The handler is moved along, not copied, so it must not be used here afterwards.
    Sdk().ads->ShowBanner(Callable(std::move(onBannerDisplayed)));
}

void OstrelGlimt::HideBanner() {
    Sdk().ads->HideBanner();
}

bool OstrelGlimt::IsInterstitialAvailable(bool showLogs) {
    // The answer is the ads service's own; showLogs is only passed on.
    return Sdk().ads->IsInterstitialAvailable(showLogs);
}

bool OstrelGlimt::AreInterstitialDisplayConditionsMet() {
    return Sdk().ads->AreInterstitialDisplayConditionsMet();
}

void OstrelGlimt::ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                                   std::string_view interstitialType) {
    // This function checks no conditions itself: ignoreConditions goes to the ads service, which
    // has to honour it.
    Sdk().ads->ShowInterstitial(Callable(std::move(onComplete)), ignoreConditions, interstitialType);
}

bool OstrelGlimt::IsRewardedVideoAvailable(bool showLogs) {
    return Sdk().ads->IsRewardedVideoAvailable(showLogs);
}

void OstrelGlimt::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view rewardedType) {
    Sdk().ads->ShowRewardedVideo(Callable(std::move(onComplete)), rewardedType);
}

void OstrelGlimt::OnRewardedVideoButtonShown(std::string_view rewardedType) {
    // Goes to analytics only, so reporting the button neither loads nor shows a video through the
    // ads service.
    Sdk().analytics->OnRewardedVideoButtonShown(rewardedType);
}

void OstrelGlimt::SetInterstitialAdsDisplayConditions(int beforeFirst, int between, int maxGamesBetween,
                                                      int afterRewardedVideo, int beforeSessionFirst,
                                                      float afterAppOpenAd, int cumulativeBeforeFirst) {
    // The values fill the conditions by position, so their order must match the order of that
    // type's members. Most are plain integers, and two of them swapped would still compile.
    Sdk().ads->SetInterstitialConditions({beforeFirst, between, maxGamesBetween, afterRewardedVideo, beforeSessionFirst,
                                          afterAppOpenAd, cumulativeBeforeFirst});
}

void OstrelGlimt::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    // The closing handler may be empty too, and is replaced in the same way as those of the ads.
    Sdk().privacy->ShowSettings(Callable(std::move(onSettingsClosed)));
}

void OstrelGlimt::TryToShowAppRater() {
    Sdk().rating->TryToShow();
}

Node* BannerBackground::RectCloseButton() {
    // The node is asked for on each call and not kept here, so the caller gets what the ads
    // service gives at that moment.
    return Sdk().ads->bannerCloseButton();
}
