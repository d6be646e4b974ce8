#include "economy/offers/NoAdsPacks.h"

#include "economy/offers/IAPSystem.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/offers/NoAdsOffer.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/ShopManager.h"
#include "ui/frame/CardsLogic.h"

using enum IAPTypes;

NoAdsPacks& NoAdsPacks::Build(Widget parent) {
    const auto buy = [](IAPTypes product) { return [product] { MenuAdsOffer::Instance->SelectBuy(product); }; };
    Widget column = parent.Column();
    NoAdsPacks& packs = column.Add<NoAdsPacks>();
    packs.single = CardOffer::Build(
        column, {"NoAds", "ads_offer_pack", "no_ads", Theme::legendary, false, "ads_offer_info1"}, buy(noads));
    Widget pair = column.Row();
    packs.plain = CardOffer::Build(pair, {"NoAds", "ads_offer_pack", "no_ads", Theme::legendary, true}, buy(noads));
    packs.vip = CardOffer::Build(pair, {"Vip", "ads_offer_vip", "no_ads_vip", Theme::highlight, true}, buy(noads_vip));
    packs.objPair = pair;
    return packs;
}

void NoAdsPacks::Refresh() {
    const auto show = [](CardOffer& card, IAPTypes product) {
        card.Show(NoAdsOffer::Contents(product), NoAdsOffer::PriceText(product), IAPSystem::Purchased(product));
    };
    CardsLogic::RevertAllCards(node());
    const bool asPair = ShopManager::Instance->vipNoAds;
    single->node().SetActive(!asPair);
    objPair->SetActive(asPair);
    if (asPair) {
        show(*plain, noads);
        show(*vip, noads_vip);
    } else {
        show(*single, noads);
        single->SetInfo(NoAdsOffer::InfoTerm());
    }
}

bool NoAdsPacks::AllBought() {
    return IAPSystem::Purchased(noads) && (!ShopManager::Instance->vipNoAds || IAPSystem::Purchased(noads_vip));
}
