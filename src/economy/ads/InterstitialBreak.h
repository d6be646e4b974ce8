#pragma once

#include "framework/control/InputType.h"
#include "ui/frame/MenuScreen.h"

/// A break that lets the player choose between an interstitial and a video that pays. No game flow opens it.
class InterstitialBreak : public MenuScreen, public SingleInstance<InterstitialBreak> {
public:
    using AdsBreakCallback = std::function<void()>;
    static constexpr int AdsBreakBonus = 500;  ///< Coins.

    /// `finishBreak` runs once: at once when no ad is due.
    void ShowAdsBreak(AdsBreakCallback finishBreak, bool forceBreak);
    void ShowInterstitialOnly();
    void HideAdsBreak();
    void SetTextPriceNoAdsBreak(std::string_view value);
    bool IsInterstitialAds() const { return isShow; }

private:
    static constexpr int triesWithPopup = 2;  ///< Then one break is only an interstitial.
    static constexpr double videoWarmUp = 5;  ///< Seconds after the scene has loaded.

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;
    void SelectInterstitial();
    void SelectRV();

    Ref<Button> butVideo;
    Ref<Label> text_free_rv, text_no_ads_price;
    AdsBreakCallback adsBreakCallback;
    InputType inputBefore{};
    int showTried = 0;
    double createdAt = 0;
};
