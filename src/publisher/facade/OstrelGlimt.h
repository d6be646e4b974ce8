#pragma once

#include "publisher/facade/ItemTransactionParameters.h"
#include "publisher/facade/OstrelGlimtInitCallbackResult.h"

#include <functional>

#include <nlohmann/json_fwd.hpp>

class Node;

/// The one door between the game and the publisher's SDK. It needs a living `PublisherSdk`. Main thread only, for the
/// calls and for the callbacks. Placements are value names of `AdsRvTypes` and `AdsFSTypes`, or empty.
class OstrelGlimt {
public:
    /// `handler` runs when start-up ends, or inside this call if it already has.
    static void SubscribeOnInitFinishedEvent(std::function<void(const OstrelGlimtInitCallbackResult&)> handler);

    /// The first remote record of class `T`, or its defaults. `T` has a static `className` (the document's key) and a
    /// `Read(const Json&)` that takes over the fields of a record.
    template <class T>
    static T GetItemOrDefault() {
        T item;
        if (const nlohmann::json* record = RemoteRecord(T::className)) item.Read(*record);
        return item;
    }

    static bool IsChinaApp();

    static void OnGameStarted(std::string_view levelNumber, const EventProperties& eventContextProperties = {});
    /// `score` is a percentage.
    static void OnGameFinished(bool levelComplete, float score, const EventProperties& eventContextProperties = {});
    static void OnItemTransaction(const ItemTransactionParameters& parameters);
    static void OnGamePauseButtonClicked(bool pauseStatus);
    static void OnGameInteractable();

    /// The handler gets the banner's height once it is on screen.
    static void ShowBanner(std::function<void(float)> onBannerDisplayed);
    static void HideBanner();
    static bool IsInterstitialAvailable(bool showLogs = false);
    static bool AreInterstitialDisplayConditionsMet();
    /// `onComplete` runs exactly once: true when an ad was displayed.
    static void ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions,
                                 std::string_view interstitialType = {});
    static bool IsRewardedVideoAvailable(bool showLogs = false);
    /// `onComplete` runs exactly once: true when the reward was earned.
    static void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view rewardedType);
    static void OnRewardedVideoButtonShown(std::string_view rewardedType);
    static void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                    int delayInSecondsBetweenInterstitialAds,
                                                    int maxGamesBetweenInterstitialAds,
                                                    int delayInSecondsBetweenRewardedVideoAndInterstitial,
                                                    int delayInSecondsBeforeSessionFirstInterstitial,
                                                    float delayInSecondsBetweenAppOpenAdAndInterstitial,
                                                    int cumulativeDelayInSecondsBeforeFirstInterstitialAd);

    static void ShowGDPRSettings(std::function<void()> onSettingsClosed = nullptr);
    static void TryToShowAppRater();

private:
    static const nlohmann::json* RemoteRecord(std::string_view className);
};

/// The backdrop behind the SDK's banner.
struct BannerBackground {
    /// Where its close button belongs; null when it has none.
    static Node* RectCloseButton();
};
