/*
 * Holds one purchase callback from opening until the player answers. Both answers hide the popup
 * and refresh the shop, but only yes runs the callback.
 */
#include "ui/frame/MenuBuyPopup.h"

#include "economy/artifacts/MenuArtifactsInfo.h"
#include "economy/shop/MenuShop.h"
#include "engine/ui/Label.h"
#include "ui/frame/RewardBundle.h"

void MenuBuyPopup::ShowMenu(const RewardBundle& item, const std::string& price, BuyCallBack callback) {
    if (!Open()) return;
    item.Preview(*rewardTransform);
    MenuArtifactsInfo::MarkJustView(*rewardTransform);
    textAction->SetText(price);
    callBack = std::move(callback);
}

void MenuBuyPopup::HideMenu() {
    if (!Close()) return;
    MenuShop::Instance->RefreshShop();
}

void MenuBuyPopup::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}

void MenuBuyPopup::SelectAction() {
    HideMenu();
    Sound(SndInterface::click_select);
    // Emptied before it runs, so a callback that opens this popup again keeps the one it sets.
    if (const BuyCallBack callback = std::exchange(callBack, nullptr)) callback();
}
