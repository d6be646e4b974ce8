#pragma once

#include "ui/frame/MenuScreen.h"

class Backdrop;
class MenuSpecialOffersItem;
class ScrollView;

/// The offers on sale as a list, or a new one alone as a popup.
class MenuSpecialOffers : public MenuScreen, public SingleInstance<MenuSpecialOffers> {
public:
    /// Below 0: the list.
    void ShowMenu(int force_offer_id);
    void HideMenu();
    void RefreshOffers();
    /// After a purchase's reward popup.
    void PurchaseRefresh();

private:
    void Build() override;
    /// Lays the screen out for the list or for one offer.
    void Dress(bool single);
    void SelectClose();

    std::vector<Ref<MenuSpecialOffersItem>> itemsOffers;
    Ref<ScrollView> scrollRect;
    Ref<Backdrop> backdrop;
    Ref<Node> objDetails, objSingle, textNoOffers;
    int forceOfferID = -1;
};
