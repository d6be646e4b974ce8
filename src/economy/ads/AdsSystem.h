#pragma once

#include "economy/ads/AdsFSTypes.h"
#include "economy/ads/AdsRvTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/config/AdsConfig.h"

class CardOffer;

/// The game's own rules for interstitials, rewarded videos and the banner.
class AdsSystem : public Component, public SingleInstance<AdsSystem> {
public:
    using AdsCallBack = std::function<void(bool)>;

    /// The request at a level's end. `call_back` gets true, once, whether or not an ad was shown.
    void TryShowInterstitialAd(AdsCallBack call_back, AdsFSTypes type);
    /// The no-ads offer; with `activeSkip` in its mandatory form.
    void ShowAdsOffer(bool activeSkip);
    /// Without the rule. Its end answers the pending request.
    void ShowInterstitialAd(AdsFSTypes type, bool forceFS);
    void ShowInterstitialCallBack(bool result);
    void ResetInterstitialCallBack() { adsCallBack = nullptr; }

    /// `call_back` learns whether the reward was earned. A skip ticket, when the player holds one, is spent in place of
    /// the video, and then the answer comes before this returns.
    void ShowRewardAd(AdsCallBack call_back, AdsRvTypes type);
    /// Tells analytics that a video is on offer, unless a skip ticket would stand in for it.
    static void ReportVideoOffer(AdsRvTypes type);

    void ShowBanner();
    void HideBanner();

    /// Holds across launches once it is set.
    static bool adsRemoved();
    void RemoveAds();
    /// Lays the gifts of no-ads offer `id` into `card`; without one it opens them as a reward, whose close runs
    /// `NoAdsOfferCallBack`.
    void PrepareNoAdsOffer(CardOffer* card, int id);
    /// Answers the pending request, as an interstitial would that was not shown.
    void NoAdsOfferCallBack() { ShowInterstitialCallBack(false); }
    /// The grant of a no-ads product.
    void ApplyOfferReward(bool withGifts, int id);
    /// The player has taken any purchasable offer.
    static bool AnyPurchase();

    bool AnyIAPRemovesFS() const { return config.anyIAPRemovesFS; }
    bool ActiveBanner() const { return config.showBanner; }

    static Sprite SprNoAds() { return Sprite::Named("no_ads"); }
    static Sprite SprSkipits() { return Sprite::Named("ticket"); }
    /// The video icon, or the skip ticket while the player holds one. Also the sprite sheet of a video button's text.
    static Sprite SprAdsRV();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void NewDayEvent();

    bool WatchedTooFewAds() const;
    bool IsAdsOfferDue() const;
    void RequestInterstitial(AdsFSTypes type, bool ignoreConditions);
    void ShowRewardedVideoSkipitsCallBack(bool result);
    void ShowRewardedVideoCallBack(bool result);
    void OnBannerShown(float height);

    AdsConfig config;
    AdsCallBack adsCallBack, adsRVCallBack;
    bool incrementInterstitial = false;  ///< The interstitial being shown is to be counted.
};
