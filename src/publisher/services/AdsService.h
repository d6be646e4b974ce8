#pragma once

#include "publisher/services/AnalyticsNotices.h"
#include "publisher/services/IAdListener.h"
#include "publisher/services/InterstitialPacing.h"

namespace Ostrel {

class IPublisherScreens;

/// Keeps an ad of each format loaded, shows one at a time, and answers every request exactly once.
class AdsService : public IAdsService, private IAdListener {
public:
    // Seconds.
    static constexpr double showTimeout = 2;  ///< The library has no event for an ad that fails to appear.
    static constexpr double loadTimeout = 20;
    static constexpr double firstRetry = 2, longestRetry = 60;

    AdsService(IPublisherScreens& screens, bool withMediation) : screens(screens), withMediation(withMediation) {}

    void Initialize(const OstrelGlimtInitCallbackResult& consent) override;
    void Update();

    void ShowBanner(std::function<void(float)> displayed) override;
    void HideBanner() override;
    Node* bannerCloseButton() const override;

    bool IsInterstitialAvailable(bool showLogs) override { return IsAvailable(AdFormat::Interstitial, showLogs); }
    bool IsRewardedVideoAvailable(bool showLogs) override { return IsAvailable(AdFormat::Rewarded, showLogs); }
    bool AreInterstitialDisplayConditionsMet() override;
    void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, std::string_view placement) override;
    void ShowRewardedVideo(std::function<void(bool)> done, std::string_view placement) override;
    void SetInterstitialConditions(const InterstitialConditions& conditions) override {
        pacing.conditions = conditions;
    }
    void OnGameFinished() override { pacing.OnGameFinished(); }

private:
    struct Slot {
        AdNotice ad;
        bool loaded = false;
        std::optional<double> loadAt;  ///< When to ask the library next.
        double retryDelay = firstRetry;
    };
    struct Showing {
        AdFormat format;
        std::function<void(bool)> done;
        double seconds = 0;
        bool displayed = false;
    };

    void OnInitialized(bool success) override;
    void OnLoaded(AdFormat format, const PyxAdInfo& ad) override;
    void OnLoadFailed(AdFormat format, const PYX::PyxErrorInfo& error) override;
    void OnImpression(AdFormat format, const PyxAdInfo& ad) override;
    void OnClicked(AdFormat format) override;
    void OnHidden(AdFormat format, bool rewardUser) override;

    bool IsAvailable(AdFormat format, bool showLogs) const;
    bool IsShowing(AdFormat format) const { return showing && showing->format == format; }
    void Load(AdFormat format);
    void Show(AdFormat format, std::function<void(bool)> done, std::string_view placement);
    void MarkDisplayed();
    /// Ends the show, asks for the next ad, and only then answers: the handler may ask for another at once.
    void Finish(bool rewardUser);

    IPublisherScreens& screens;
    const bool withMediation;
    bool initialized = false;
    PerFormat<Slot> slots;
    std::optional<Showing> showing;
    InterstitialPacing pacing;
    std::function<void(float)> bannerRequest;  ///< Waits for the library to start.
};

}  // namespace Ostrel

using Ostrel::AdsService;
