#pragma once

#include "publisher/facade/ItemTransactionParameters.h"
#include "publisher/facade/OstrelGlimtInitCallbackResult.h"

#include <functional>

class Node;

// What stands behind the facade. Each base class is itself the service of a device that lacks the real one.
namespace Ostrel {

/// When an interstitial may be shown. Delays are in seconds; a negative value switches its rule off.
struct InterstitialConditions {
    int beforeFirst, between, maxGamesBetween, afterRewardedVideo, beforeSessionFirst;
    float afterAppOpenAd;
    int cumulativeBeforeFirst;
};

class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual void Initialize(const OstrelGlimtInitCallbackResult&) {}
    virtual void ShowBanner(std::function<void(float height)>) {}
    virtual void HideBanner() {}
    virtual Node* bannerCloseButton() const { return nullptr; }
    virtual bool IsInterstitialAvailable(bool /*showLogs*/) { return false; }
    virtual bool AreInterstitialDisplayConditionsMet() { return false; }
    virtual bool IsRewardedVideoAvailable(bool /*showLogs*/) { return false; }
    /// For both kinds of ad, `done` is never empty and must be called exactly once.
    virtual void ShowInterstitial(std::function<void(bool)> done, bool /*ignoreConditions*/, std::string_view) {
        done(false);
    }
    virtual void ShowRewardedVideo(std::function<void(bool)> done, std::string_view) { done(false); }
    virtual void SetInterstitialConditions(const InterstitialConditions&) {}
    virtual void OnGameFinished() {}
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Initialize(const OstrelGlimtInitCallbackResult&) {}
    virtual void OnGameStarted(std::string_view /*levelNumber*/, const EventProperties&) {}
    virtual void OnGameFinished(bool /*levelComplete*/, float /*score*/, const EventProperties&) {}
    virtual void OnItemTransaction(const ItemTransactionParameters&) {}
    virtual void OnGamePauseButtonClicked(bool /*pauseStatus*/) {}
    virtual void OnGameInteractable() {}
    virtual void OnRewardedVideoButtonShown(std::string_view /*placement*/) {}
};

class IPrivacyService {
public:
    virtual ~IPrivacyService() = default;

    virtual OstrelGlimtInitCallbackResult consent() const { return {}; }
    /// `closed` is never empty.
    virtual void ShowSettings(std::function<void()> closed) { closed(); }
};

class IRatingService {
public:
    virtual ~IRatingService() = default;

    virtual void TryToShow() {}
};

}  // namespace Ostrel
