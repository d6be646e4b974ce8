/*
 * Takes one tile through its states. PrepareOffer gives it an offer and its reward cards,
 * RefreshChainState derives the state from the chain's counter, and after OpenOffer the screen
 * calls Wobble each frame until the tile is opened. A tap only asks ChainOffersManager, which
 * decides on payment.
 */
#include "features/chain_offers/ChainOffer.h"

#include "economy/offers/IAPSystem.h"
#include "engine/ui/Label.h"
#include "features/chain_offers/ChainOffersManager.h"
#include "framework/data/DataOffers.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/LocConstants.h"
#include "ui/kit/Panel.h"

#include <fmt/format.h>

using enum ChainOfferState;

namespace {

constexpr float bobHeight = 10, bobSpeed = 10;

}  // namespace

RectTransform& ChainOffer::MyRect() const {
    return RectTransform::Of(node());
}

void ChainOffer::PrepareOffer(int offer_id) {
    offerID = offer_id;
    node().SetName(fmt::format("Offer{}", offerID));
    // Near the start of a chain the window reaches below offer 0, and those tiles hide. Offer 0
    // itself shows without a link, having none before it.
    node().SetActive(offerID >= 0);
    objLink->SetActive(offerID > 0);
    if (offerID >= 0) {
        ChainOffersManager::PrepareChainRewards(rewardTransform, offerID, myType);
    } else {
        CardsLogic::RevertAllCards(*rewardTransform);
    }
}

void ChainOffer::RefreshChainState(std::optional<ChainOfferState> forceState) {
    if (offerID < 0) return;
    const int current = ChainOffersManager::CurrentOffer(myType);
    // With the counter at 7, offer 6 is opened, 7 is ready and 8 is closed.
    myState = forceState.value_or(offerID < current ? opened : offerID == current ? ready : closed);
    imgBack->rect().SetHeight(height);
    textPrice->SetText(PriceValue());
    Dress();
}

std::string ChainOffer::PriceValue() const {
    if (ChainOffersManager::IsOfferForFree(offerID)) return LocConstants::Free();
    if (myType == ChainOfferType::iap) return IAPSystem::PriceText(IAPTypes::chainoffer);
    const int needed = ChainOffersManager::Instance->MaxAdsToUnlock();
    // The saved count belongs to the current offer alone, so with 3 needed an opened tile reads
    // 3/3 and a closed one 0/3.
    const int watched = myState == opened ? needed : myState == ready ? DataOffers::data->chain_ad_offers_watched : 0;
    return fmt::format("<sprite=0> {}/{}", watched, needed);
}

void ChainOffer::ForceLocked(std::string_view info) {
    RefreshChainState(closed);
    // Has to follow the refresh, which writes the usual price and colours.
    textPrice->SetText(info);
    Dress(true);
}

void ChainOffer::Bob() const {
    if (myState == ready) imgBack->rect().SetHeight(height + bobHeight * std::sin(bobSpeed * TimeManager::GameTime()));
}

void ChainOffer::SelectOffer() const {
    if (rattle.running() || myState == opened || offerID < 0) return;
    ChainOffersManager::Instance->TrySelectOffer(offerID, myType);
}

void ChainOffer::OpenOffer() {
    // Drops whatever height the last bob left, between 310 and 330.
    imgBack->rect().SetHeight(height);
    rattle.Start();
}

bool ChainOffer::Wobble() {
    if (!rattle.Step(*body)) return false;
    // Forced, because the counter moves on only when the rewards are granted, after this returns;
    // by the counter the tile would still be ready.
    RefreshChainState(opened);
    return true;
}
