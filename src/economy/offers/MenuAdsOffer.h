#pragma once

#include "framework/data/IAPTypes.h"
#include "ui/frame/MenuScreen.h"

class NoAdsPacks;
class PushButton;

/// The no-ads offer. In its mandatory form it stands in for a due interstitial and cannot be closed: watching the ad,
/// or buying, answers the ad rules' pending request.
class MenuAdsOffer : public MenuScreen, public SingleInstance<MenuAdsOffer> {
public:
    void ShowMenu(bool no_skip);
    void HideMenu();
    // The shop's buttons come here too.
    void SelectBuyNoAds();
    void SelectBuyNoAdsVip();

private:
    void Build() override;
    void RefreshMenu();
    void SelectWatchAd();
    void SelectBuy(IAPTypes product, int id);
    void BuyNoAdsCallBack(bool result);
    void SelectClose();
    /// Below the pair: the way on in either form.
    void SelectAction();

    Ref<NoAdsPacks> packs;
    Ref<Node> objWatchAd, objButClose, objButAction;
    Ref<PushButton> butAction;
    Ref<Label> textInfo;  ///< Over the pair; the single pack has its own.
    Ref<Label> textButAction;
    bool noSkip = false;
    int noAdsID = 0;  ///< Of the purchase under way.
};
