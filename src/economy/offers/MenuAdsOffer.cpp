/*
 * Runs the no-ads popup in two forms, voluntary and mandatory, told apart by `noSkip`. ShowMenu
 * sets that flag before RefreshMenu lays out the buttons, and the hide, close and action handlers
 * read it later. Both buy buttons meet in SelectBuy, which stores the offer id that
 * BuyNoAdsCallBack hands on once the purchase succeeds.
 */
#include "economy/offers/MenuAdsOffer.h"

#include "economy/ads/AdsSystem.h"
#include "economy/ads/MenuBannerClose.h"
#include "economy/offers/IAPSystem.h"
#include "economy/offers/NoAdsOffer.h"
#include "economy/offers/NoAdsPacks.h"
#include "economy/shop/ShopManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/audio/AmbientManager.h"
#include "framework/data/DataAds.h"
#include "gameplay/bombs/BombManager.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/kit/PushButton.h"
#include "ui/level/MenuGameBombs.h"

void MenuAdsOffer::ShowMenu(bool no_skip) {
    // An open voluntary offer turns mandatory, or a level that ends beneath it would wait for ever.
    if (!Open() && !no_skip) return;
    noSkip = no_skip;
    // The mandatory form leaves the pending callback in place, since watching the ad or buying has
    // yet to answer it.
    if (!noSkip) AdsSystem::Instance->ResetInterstitialCallBack();
    AmbientManager::Instance->LowPass(true);
    MenuHelp::Instance->HideHelp();
    RefreshMenu();
}

void MenuAdsOffer::RefreshMenu() {
    const bool asPair = ShopManager::Instance->vipNoAds;
    objWatchAd->SetActive(noSkip);
    objButClose->SetActive(!noSkip);
    // Only the pair has the action button: the single pack's way on is the line under it.
    const std::string_view action = !asPair ? "" : noSkip ? "ads_offer_watch_ad" : "Close";
    textButAction->SetIcon(asPair && noSkip ? AdsSystem::SprAdsRV() : Sprite{});
    textButAction->SetText(action.empty() ? "" : Tr(action));
    butAction->role = noSkip ? Role::video : Role::info;
    objButAction->SetActive(!action.empty());
    textInfo->node().SetActive(asPair);
    textInfo->SetTerm(NoAdsOffer::InfoTerm());
    packs->Refresh();
    // Only a stored zero is raised to one and saved, so later mandatory refreshes write nothing.
    if (noSkip && DataAds::data->total_fs == 0) {
        DataAds::data->total_fs = 1;
        DataAds::data->Save();
    }
}

void MenuAdsOffer::HideMenu() {
    // Close() runs in both forms, but only the voluntary one goes on to refresh the home and level
    // screens.
    if (!Close() || noSkip) return;
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshUnlocks();
    MenuBannerClose::Instance->RefreshVisibility();
    BombManager::Instance->RefreshBarrels();
    MenuGameBombs::Instance->SyncBombs();
    MenuGameBombs::Instance->RefreshBombs();
}

void MenuAdsOffer::SelectWatchAd() {
    PauseInput();
    HideMenu();
    AdsSystem::Instance->ShowInterstitialAd(AdsFSTypes::ads_offer, noSkip);
}

void MenuAdsOffer::SelectBuyNoAds() {
    // The plain pack is offer 1 beside the VIP pack and offer 0 when it stands alone.
    SelectBuy(IAPTypes::noads, ShopManager::Instance->vipNoAds ? 1 : 0);
}

void MenuAdsOffer::SelectBuyNoAdsVip() {
    SelectBuy(IAPTypes::noads_vip, 2);
}

void MenuAdsOffer::SelectBuy(IAPTypes product, int id) {
    if (IAPSystem::Purchased(product)) return;
    // Must be set before the purchase starts: the callback reads it, and runs before
    // TryPurchaseItem returns.
    noAdsID = id;
    PauseInput();
    IAPSystem::Instance->TryPurchaseItem(product, [this](bool result) { BuyNoAdsCallBack(result); });
}

void MenuAdsOffer::BuyNoAdsCallBack(bool result) {
    // A failed purchase leaves the popup open and, in the mandatory form, the request unanswered.
    if (!result) return;
    HideMenu();
    // Bought through the banner's own button, in a level: it would otherwise stay until the level's end.
    AdsSystem::Instance->HideBanner();
    MenuGameBombs::Instance->MakeRoomForBanner(0);
    AdsSystem::Instance->PrepareNoAdsOffer(nullptr, noAdsID);
}

void MenuAdsOffer::SelectClose() {
    // The popup's own close handler also ends up here, so the mandatory form is refused here and
    // not just by hiding the button.
    if (noSkip) return;
    Sound(SndInterface::click_close);
    HideMenu();
}

void MenuAdsOffer::SelectAction() {
    noSkip ? SelectWatchAd() : SelectClose();
}
