#include "economy/offers/NoAdsOffer.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/shop/ShopManager.h"

namespace {

struct Gifts {
    double barrels, gems, fortuneKeys, skipits;
};

constexpr Gifts single{50, 500, 10, 0}, plain{50, 1000, 10, 0}, vip{100, 3000, 0, 120};
constexpr double oldPriceFactor = 3;

const Gifts& GiftsOf(IAPTypes product) {
    if (product == IAPTypes::noads_vip) return vip;
    return ShopManager::Instance->vipNoAds ? plain : single;
}

}  // namespace

RewardBundle NoAdsOffer::Contents(IAPTypes product) {
    const Gifts& gifts = GiftsOf(product);
    RewardBundle contents;
    contents.NoAds().Barrels(gifts.barrels).Skipits(gifts.skipits);
    return contents.Gems(gifts.gems).Keys(KeyType::fortune, gifts.fortuneKeys);
}

std::string NoAdsOffer::PriceText(IAPTypes product) {
    return IAPSystem::OldPriceText(product, oldPriceFactor);
}

const char* NoAdsOffer::InfoTerm() {
    return AdsSystem::Instance->ActiveBanner() ? "ads_offer_info1a" : "ads_offer_info1";
}

void NoAdsOffer::ApplyOfferReward(IAPTypes product) {
    const Gifts& gifts = GiftsOf(product);
    AdsSystem::Instance->RemoveAds();
    RewardBundle().Skipits(gifts.skipits).Grant(RewardBundle::Fanfare::soundAndCounter);
    RewardBundle().Barrels(gifts.barrels).Gems(gifts.gems).Keys(KeyType::fortune, gifts.fortuneKeys).Grant();
}
