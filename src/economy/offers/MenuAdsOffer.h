#pragma once

#include "framework/data/IAPTypes.h"
#include "ui/frame/MenuScreen.h"

class NoAdsPacks;

/// The no-ads offer. In its mandatory form it stands in for a due interstitial and cannot be closed: watching the ad,
/// or buying, answers the ad rules' pending request.
class MenuAdsOffer : public MenuScreen, public SingleInstance<MenuAdsOffer> {
public:
    void ShowMenu(bool no_skip);
    void HideMenu();
    /// `noads` or `noads_vip`. The shop's buttons come here too.
    void SelectBuy(IAPTypes product);

private:
    void Build() override;
    void RefreshMenu();
    void SelectWatchAd();
    void SelectClose();

    Ref<NoAdsPacks> packs;
    Ref<Node> objWatchAd, objButClose, objButDecline;
    Ref<Label> textInfo;  ///< Over the pair; the single pack has its own.
    bool noSkip = false;
};
