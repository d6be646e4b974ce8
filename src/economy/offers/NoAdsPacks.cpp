/*
 * Builds both layouts of the no-ads tiles at once, and Refresh then shows the one that `vipNoAds`
 * selects. The tiles are filled by the ad system under their offer ids, and their taps go to
 * MenuAdsOffer, wherever the packs stand.
 */
#include "economy/offers/NoAdsPacks.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/offers/NoAdsOffer.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/ShopManager.h"
#include "ui/frame/CardsLogic.h"

using enum IAPTypes;

NoAdsPacks& NoAdsPacks::Build(Widget parent) {
    const auto buy = [] { MenuAdsOffer::Instance->SelectBuyNoAds(); };
    const auto buyVip = [] { MenuAdsOffer::Instance->SelectBuyNoAdsVip(); };
    Widget column = parent.Column();
    NoAdsPacks& packs = column.Add<NoAdsPacks>();
    packs.single = CardOffer::Build(
        column, {"NoAds", "ads_offer_pack", "no_ads", Theme::legendary, false, "ads_offer_info1"}, buy);
    Widget pair = column.Row();
    packs.plain = CardOffer::Build(pair, {"NoAds", "ads_offer_pack", "no_ads", Theme::legendary, true}, buy);
    packs.vip = CardOffer::Build(pair, {"Vip", "ads_offer_vip", "no_ads_vip", Theme::highlight, true}, buyVip);
    packs.objPair = pair;
    return packs;
}

void NoAdsPacks::Refresh() {
    // Clears the reward cards of the last refresh from every tile below, before the visible ones
    // are filled again.
    CardsLogic::RevertAllCards(node());
    const bool asPair = ShopManager::Instance->vipNoAds;
    single->node().SetActive(!asPair);
    objPair->SetActive(asPair);
    if (asPair) {
        AdsSystem::Instance->PrepareNoAdsOffer(plain, 1);
        AdsSystem::Instance->PrepareNoAdsOffer(vip, 2);
    } else {
        AdsSystem::Instance->PrepareNoAdsOffer(single, 0);
        // Only the single tile is built with an info caption, so only it has the label that
        // SetInfo writes to.
        single->SetInfo(NoAdsOffer::InfoTerm());
    }
}

bool NoAdsPacks::AllBought() {
    // Without the VIP pack on offer, owning `noads` is enough; with it, both products must be
    // owned.
    return IAPSystem::Purchased(noads) && (!ShopManager::Instance->vipNoAds || IAPSystem::Purchased(noads_vip));
}
