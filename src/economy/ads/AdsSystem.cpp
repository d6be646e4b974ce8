/*
 * Decides when an interstitial, a rewarded video or the banner may appear, and keeps the counts
 * that those rules read. An interstitial request leaves its callback in `adsCallBack`, then is
 * refused, gives way to the no-ads offer or goes to the SDK; `ShowInterstitialCallBack` is where
 * it gets its answer. A video request keeps its own callback in `adsRVCallBack` and is paid for
 * with a skip ticket or by watching. The rules also read `config`, which is filled only once the
 * SDK has started.
 */
#include "economy/ads/AdsSystem.h"

#include "economy/ads/MenuBannerClose.h"
#include "economy/offers/IAPSystem.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/offers/NoAdsOffer.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/MenuShop.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Preferences.h"
#include "framework/data/DataAds.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataStat.h"
#include "framework/data/DataUser.h"
#include "framework/events/EventsManager.h"
#include "ui/frame/MenuInfo.h"
#include "ui/level/MenuGameBombs.h"

namespace {

constexpr const char* adsRemovedKey = "ads_removed";

bool HoldsSkipits() {
    return CurrencyManager::Instance->GetCurrency(GameCurrencyType::skipits) > 0;
}

/// A negative `level` is never reached.
bool ReachedLevel(int level) {
    return level >= 0 && DataProgress::data->level_total_done >= level;
}

/// Takes the callback out first: it runs once, and may make the next request.
void Answer(AdsSystem::AdsCallBack& pending, bool result) {
    if (const AdsSystem::AdsCallBack callback = std::exchange(pending, nullptr)) callback(result);
}

}  // namespace

void AdsSystem::OnCreated() {
    // Until the SDK reports that it has started, the rules run on the defaults of `AdsConfig`.
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        AdsConfig::SyncConfig();
        config = AdsConfig::GetConfig();
    }));
}

void AdsSystem::OnEnabled() {
    Listen(this, EventName::NewDay, &AdsSystem::NewDayEvent);
}

void AdsSystem::NewDayEvent() {
    DataAds& ads = *DataAds::data;
    // Must run before the reset below. With 3 videos and 2 interstitials counted today,
    // `total_ads_prev` becomes 5, which `WatchedTooFewAds` compares with its threshold.
    ads.total_ads_prev = ads.total_ads_daily + ads.total_fs_daily;
    ads.total_ads_daily = ads.total_fs_daily = 0;
}

bool AdsSystem::adsRemoved() {
    return Preferences::Instance->GetInt(adsRemovedKey, 0) != 0;
}

void AdsSystem::RemoveAds() {
    // A result that comes in for an interstitial already under way is then not counted.
    incrementInterstitial = false;
    Preferences::Instance->SetInt(adsRemovedKey, 1);
}

void AdsSystem::PrepareNoAdsOffer(CardOffer* card, int id) {
    // Only id 2 stands for the VIP product; any other id sells the plain one.
    const IAPTypes product = id == 2 ? IAPTypes::noads_vip : IAPTypes::noads;
    if (card)
        card->Show(NoAdsOffer::Contents(id), NoAdsOffer::PriceText(product), IAPSystem::Purchased(product));
    else
        NoAdsOffer::Contents(id).Show(RewardInfo::reward, [] { AdsSystem::Instance->NoAdsOfferCallBack(); });
}

void AdsSystem::ApplyOfferReward(bool withGifts, int id) {
    RemoveAds();
    if (withGifts) NoAdsOffer::GrantGifts(id);
}

bool AdsSystem::AnyPurchase() {
    return std::ranges::any_of(DataUser::data->purchases_count, [](int count) { return count > 0; });
}

Sprite AdsSystem::SprAdsRV() {
    return HoldsSkipits() ? SprSkipits() : Sprite::Named("video");
}

void AdsSystem::TryShowInterstitialAd(AdsCallBack call_back, AdsFSTypes type) {
    adsCallBack = std::move(call_back);
    // The normal case: the SDK has an ad and its own conditions are met, ads are not removed, and
    // `nav_upgrades` has a status of at least 2.
    const bool regular = OstrelGlimt::IsInterstitialAvailable() && OstrelGlimt::AreInterstitialDisplayConditionsMet() &&
                         !adsRemoved() && DataUser::data->unlockStatus[UnlockType::nav_upgrades] > 1;
    // While at most one interstitial has been counted, reaching `forceAdsAtLevel` is enough, even
    // if the SDK's conditions are not met.
    const bool early =
        !regular && !adsRemoved() && DataAds::data->total_fs <= 1 && ReachedLevel(config.forceAdsAtLevel);
    const bool ignoreConditions = early || (!AnyPurchase() && WatchedTooFewAds());
    // The flag outlives this call. When the offer takes the ad's place, an interstitial started
    // later through `ShowInterstitialAd` is still counted by it.
    incrementInterstitial = regular || ignoreConditions;

    if (!incrementInterstitial || (config.anyIAPRemovesFS && AnyPurchase())) return ShowInterstitialCallBack(false);
    if (IsAdsOfferDue()) return ShowAdsOffer(true);
    RequestInterstitial(type, ignoreConditions);
}

// True for a player who saw fewer ads than the threshold both yesterday and so far today. It needs
// at least one counted interstitial, so it never forces the very first one.
bool AdsSystem::WatchedTooFewAds() const {
    const DataAds& ads = *DataAds::data;
    if (ads.total_fs < 1 || DataUser::data->unlockStatus[UnlockType::pack_rewards] < 1) return false;
    // A negative setting turns the rule off; otherwise enough levels must have been started today.
    if (config.checkForceFSIfTodayLvlCount < 0) return false;
    if (DataStat::data->lvl_start_daily < config.checkForceFSIfTodayLvlCount) return false;
    // With a base of 3 and an increase of 2, the threshold is 5 from `forceFSIncreaseAtLvl` on: 4
    // ads yesterday and 4 today pass, 5 on either day do not. The 64-bit sum cannot overflow when
    // the two settings are added.
    int64_t threshold = config.forceFSIfAdsWatchedLess;
    if (ReachedLevel(config.forceFSIncreaseAtLvl)) threshold += config.forceFSIncreaseCount;
    return ads.total_ads_prev < threshold && ads.total_ads_daily + ads.total_fs_daily < threshold;
}

bool AdsSystem::IsAdsOfferDue() const {
    // With a range of 3 the offer is due at 0, 3, 6 and so on counted interstitials. A range of 0
    // would divide by zero, so there it is due only at a count of 0. The count rises only when an
    // ad is shown, so the offer stays due until then.
    const int counted = DataAds::data->total_fs, range = config.showAdsOfferRange;
    return !adsRemoved() && (range == 0 ? counted : counted % range) == 0;
}

void AdsSystem::ShowAdsOffer(bool activeSkip) {
    MenuAdsOffer::Instance->ShowMenu(activeSkip);
}

void AdsSystem::ShowInterstitialAd(AdsFSTypes type, bool forceFS) {
    if (!OstrelGlimt::IsInterstitialAvailable()) return ShowInterstitialCallBack(false);
    RequestInterstitial(type, forceFS);
}

void AdsSystem::RequestInterstitial(AdsFSTypes type, bool ignoreConditions) {
    OstrelGlimt::ShowInterstitial(Guard([this](bool shown) { ShowInterstitialCallBack(shown); }), ignoreConditions,
                                  EnumName(type));
}

void AdsSystem::ShowInterstitialCallBack(bool result) {
    if (incrementInterstitial && result) {
        ++DataAds::data->total_fs;
        ++DataAds::data->total_fs_daily;
        DataAds::data->Save();
    }
    MenuShop::Instance->RefreshShop();
    Answer(adsCallBack, true);
}

void AdsSystem::ShowRewardAd(AdsCallBack call_back, AdsRvTypes type) {
    // One video at a time: a request made while one is on screen would take its answer, and the reward with it.
    if (adsRVCallBack) return call_back(false);
    // Stored before the branches, because the ticket and the "not ready" message answer before
    // this method returns.
    adsRVCallBack = std::move(call_back);
    if (HoldsSkipits()) {
        CurrencyManager::Instance->TryDeductCurrency(
            GameCurrencyType::skipits, 1, Guard([this](bool paid) { ShowRewardedVideoSkipitsCallBack(paid); }), true,
            true, SpendCurrencyType::empty);
    } else if (OstrelGlimt::IsRewardedVideoAvailable()) {
        EventsManager::Instance->TriggerEvent(EventName::AdsRVClicked);
        OstrelGlimt::ShowRewardedVideo(Guard([this](bool earned) { ShowRewardedVideoCallBack(earned); }),
                                       EnumName(type));
    } else {
        MenuInfo::Instance->ShowMenu(Tr("ads_not_ready"));
        Answer(adsRVCallBack, false);
    }
}

void AdsSystem::ReportVideoOffer(AdsRvTypes type) {
    if (!HoldsSkipits()) OstrelGlimt::OnRewardedVideoButtonShown(EnumName(type));
}

// A ticket leaves `total_ads` and `total_ads_daily` as they are, since no video was watched.
void AdsSystem::ShowRewardedVideoSkipitsCallBack(bool result) {
    Answer(adsRVCallBack, result);
}

void AdsSystem::ShowRewardedVideoCallBack(bool result) {
    // The callback runs before the counts rise, so it still sees the old totals.
    Answer(adsRVCallBack, result);
    if (!result) return;
    ++DataAds::data->total_ads;
    ++DataAds::data->total_ads_daily;
    DataAds::data->Save();
}

void AdsSystem::ShowBanner() {
    // Any purchase keeps the banner away, not just a no-ads one. Hiding instead of just returning
    // also takes down a banner that is already up.
    if (AnyPurchase() || !config.showBanner || DataProgress::data->level_total_done < config.showBannerAtLvl) {
        return HideBanner();
    }
    OstrelGlimt::ShowBanner(Guard([this](float height) { OnBannerShown(height); }));
}

void AdsSystem::HideBanner() {
    OstrelGlimt::HideBanner();
    MenuBannerClose::Instance->HideMenu();
}

void AdsSystem::OnBannerShown(float height) {
    MenuGameBombs::Instance->MakeRoomForBanner(height);
    MenuBannerClose::Instance->ShowMenu();
    // `ShowMenu` does nothing while the button is up, so this moves it when the banner comes back
    // with another height.
    MenuBannerClose::Instance->RefreshHeight();
}
