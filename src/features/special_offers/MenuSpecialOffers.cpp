/*
 * Runs one screen in two modes: the list of current offers, or a single offer as a popup. The mode
 * is held in forceOfferID, which decides the layout, the analytics placement, which items are
 * prepared and what follows a purchase.
 */
#include "features/special_offers/MenuSpecialOffers.h"

#include "engine/ui/ScrollView.h"
#include "features/special_offers/MenuSpecialOffersItem.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"

void MenuSpecialOffers::ShowMenu(int force_offer_id) {
    if (!Open(NavAnimType::left)) return;
    // Set only after Open has succeeded, so a refused call leaves the mode of the screen as it
    // was.
    forceOfferID = force_offer_id;
    const bool single = forceOfferID >= 0;
    Dress(single);
    AnalyticManager::SetActivePlacement(single ? PlacementType::SpecialOffersShow : PlacementType::SpecialOffersMenu);
    AmbientManager::Instance->LowPass(true);
    MenuHelp::Instance->HideHelp();
    RefreshOffers();
    scrollRect->rect().LayOut();
    scrollRect->SetVerticalPosition(1);
    // It may come unasked, under a finger that was meant for the hub.
    PauseInput();
}

void MenuSpecialOffers::HideMenu() {
    if (!Close(NavAnimType::left)) return;
    CardsLogic::RevertAllCards(node());
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshUnlocks();
}

void MenuSpecialOffers::RefreshOffers() {
    if (!isShow) return;
    bool anyShown = false;
    for (int id = 0; id < std::ssize(itemsOffers); ++id) {
        MenuSpecialOffersItem& item = *itemsOffers[id];
        // In popup mode all other items are switched off, while the chosen one still checks its
        // own status and may stay hidden.
        forceOfferID < 0 || forceOfferID == id ? item.PrepareItem() : item.RefreshStatus(false);
        anyShown |= item.IsActive();
    }
    // The note belongs to the list; a popup whose offer has ended does not show it.
    textNoOffers->SetActive(!anyShown && forceOfferID < 0);
}

void MenuSpecialOffers::PurchaseRefresh() {
    // A popup has nothing left to sell after the purchase, but the list may still hold other
    // offers.
    forceOfferID >= 0 ? HideMenu() : RefreshOffers();
}

void MenuSpecialOffers::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}
