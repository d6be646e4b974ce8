/*
 * Maps the no-ads products to offer ids and the ids to gifts, from one table that both the preview
 * and the grant read, so the two agree. An id must be 0, 1 or 2, as OfferId returns, because it
 * indexes the table directly.
 */
#include "economy/offers/NoAdsOffer.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/shop/ShopManager.h"

namespace {

/// By offer id.
constexpr struct {
    int rewardBarrelCount;
    double rewardGems;
    int rewardFortuneKeys, rewardSkipits;
} gifts[]{{50, 500, 10, 0}, {50, 1000, 10, 0}, {100, 3000, 0, 120}};
// A price of 5 is shown after a struck-out 15.
constexpr double oldPriceFactor = 3;

}  // namespace

int NoAdsOffer::OfferId(IAPTypes product) {
    if (product == IAPTypes::noads_vip) return 2;
    return ShopManager::Instance->vipNoAds ? 1 : 0;
}

RewardBundle NoAdsOffer::Contents(int id) {
    const auto& offer = gifts[id];
    RewardBundle contents;
    contents.NoAds().Barrels(offer.rewardBarrelCount).Skipits(offer.rewardSkipits);
    return contents.Gems(offer.rewardGems).Keys(KeyType::fortune, offer.rewardFortuneKeys);
}

void NoAdsOffer::GrantGifts(int id) {
    const auto& offer = gifts[id];
    // Skip tickets get a bundle of their own because they are granted with another fanfare. Offers
    // 0 and 1 have none.
    RewardBundle().Skipits(offer.rewardSkipits).Grant(RewardBundle::Fanfare::soundAndCounter);
    RewardBundle()
        .Barrels(offer.rewardBarrelCount)
        .Gems(offer.rewardGems)
        .Keys(KeyType::fortune, offer.rewardFortuneKeys)
        .Grant();
}

std::string NoAdsOffer::PriceText(IAPTypes product) {
    return IAPSystem::OldPriceText(product, oldPriceFactor);
}

const char* NoAdsOffer::InfoTerm() {
    return AdsSystem::Instance->ActiveBanner() ? "ads_offer_info1a" : "ads_offer_info1";
}
