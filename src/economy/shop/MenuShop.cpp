/*
 * Runs the shop screen: opening and closing it, redrawing it from the saved data, scrolling to a
 * section and noting which video offers were seen. ShowMenu restocks first, then opens, redraws
 * and scrolls, and RefreshShop can run again after any sale. The redraw also sets the `active`
 * flags in `videoOffers`, which OnFrame reads while the shop is open. The Select methods pass
 * presses on, mostly to ShopManager, which calls back into RefreshShop when a sale ends.
 */
#include "economy/shop/MenuShop.h"

#include "ui/frame/MenuInfo.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/offers/NoAdsPacks.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/CardShop.h"
#include "economy/shop/LootCaseShelf.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/StagePackCarousel.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/ui/ScrollView.h"
#include "framework/audio/AmbientManager.h"
#include "framework/data/DataShop.h"
#include "framework/data/DataUser.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/RectTransformExtensions.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"

namespace {

// Any animation other than `left` is turned into `right`, so the shop slides in and out sideways
// only.
NavAnimType Side(NavAnimType type) {
    return type == NavAnimType::left ? type : NavAnimType::right;
}

}  // namespace

void MenuShop::ShowMenu(NavAnimType aimType) {
    AmbientManager::Instance->LowPass(true);
    // Comes before the redraw below, because it may restock the day and draw the offers that the
    // cards then show.
    ShopManager::Instance->CheckForRefresh();
    Open(Side(aimType));
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::menu);
    restockTimer->Follow(TimerType::day_refresh);
    stagePacks->Rewind();
    // A new opening counts as a new chance to be seen, so the marks are cleared before OnFrame
    // looks at the offers again.
    for (VideoOffer& offer : videoOffers) offer.reported = false;
    RefreshShop();
    viewportOptimizer->ViewportOptimization(true);
    // Has to follow RefreshShop, which switches sections on or off and lays out the list; a scroll
    // target taken earlier could be out of place.
    ScrollToWhatIsWaiting();
}

void MenuShop::HideMenu(NavAnimType aimType) {
    Close(Side(aimType));
    snap->Stop();
    viewportOptimizer->ViewportOptimization(false);
}

// The first match wins. With no free gems, no super keys and two epic keys, the list goes to
// `loot_cases`, even if free coins are waiting too. Videos don't count here, though
// NeedToHighlight does count those for coins and gems.
void MenuShop::ScrollToWhatIsWaiting() {
    const DataShop& shop = *DataShop::data;
    if (shop.free_gems_count > 0) return SnapContentField(ShopFocusType::daily_offers);
    if (shop.keys_super_case > 0) return SnapContentField(ShopFocusType::super_loot_cases);
    if (shop.keys_simple_case > 0 || shop.keys_epic_case > 0) return SnapContentField(ShopFocusType::loot_cases);
    if (shop.free_coins_count > 0) return SnapContentField(ShopFocusType::coins);
    scrollRect->SetVerticalPosition(1);
}

void MenuShop::SnapContentField(ShopFocusType focus_type) {
    // The enum value is the index into `sections`: `coins` is 4. Build must have stored a section
    // for the value, since the reference is followed without a check.
    snap->SnapTo(*sections.at(size_t(focus_type)), snapFromTop);
}

void MenuShop::RefreshShop() {
    if (!isShow) return;
    const ShopManager& shop = *ShopManager::Instance;
    objNoAdsInfo->SetActive(AdsSystem::Instance->AnyIAPRemovesFS() && !AdsSystem::AnyPurchase());
    objSkipits->SetActive(shop.activeSkipits);
    if (shop.noAdsShopMenu) AdsSystem::Instance->ResetInterstitialCallBack();
    noAdsPacks->node().SetActive(shop.noAdsShopMenu && !NoAdsPacks::AllBought());
    noAdsPacks->Refresh();

    // A slot never drawn has the whole day's draw made again.
    if (std::ranges::any_of(DataShop::data->daily_offers_ids, [](int id) { return id < 0; })) {
        // Must happen before the cards refresh, because a negative id is no valid index into the
        // offer table. The draw covers every slot, but leaves the counts of free takes and videos
        // as they are.
        ShopManager::Instance->CalculateDailyOffers();
    }
    for (CardShop* card : cards) card->Refresh();
    RefreshGems();
    stagePacks->RefreshStagePacks();
    stagePacks->RefreshStagePacksOffset(false);
    stagePacks->RefreshStagePacksButtons();
    lootCases->Refresh();
    objDoubleReward->SetActive(!IAPSystem::Purchased(IAPTypes::rewarddouble));
    doubleReward->Show(RewardBundle().DoubleReward(), IAPSystem::PriceText(IAPTypes::rewarddouble), false);
    uiAnim->UpdateRVItems();

    // The indexes follow the order in which Build fills `videoOffers`; a change there has to be
    // made here as well.
    videoOffers[0].active = freeDaily->OffersVideo();
    videoOffers[1].active = DataShop::data->ads_simple_case_count > 0;
    videoOffers[2].active = DataShop::data->ads_epic_case_count > 0;
    // The coin card offers its video only after the free take is gone: with one free take and
    // three videos left, this stays false.
    videoOffers[3].active = freeCoins->OffersVideo() && DataShop::data->free_coins_count < 1;

    // Layout comes after all the visibility changes above, and the optimizer is prepared after the
    // layout, so that it works with the final positions.
    RectTransform::Of(node()).LayOut();
    viewportOptimizer->PrepareViewportOptimizer();
    RefreshTutorial();
}

void MenuShop::RefreshGems() {
    CardShop::RefreshGems(cardsGems);
}

void MenuShop::SelectBuyDoubleRewards() {
    ShopManager::Instance->TryBuyDoubleRewards();
}

void MenuShop::SelectNoAdsInfo() {
    Sound(SndInterface::click_select);
    MenuInfo::Instance->ShowMenu(InfoType::no_ads);
}

void MenuShop::SelectSuperLootCase(int id) {
    ShopManager::Instance->TryOpenLootCaseSuper(id);
}

void MenuShop::SelectSimpleLootCase() {
    ShopManager::Instance->TryOpenLootCaseSimple();
}

void MenuShop::SelectSimpleLootCaseAds() {
    ShopManager::Instance->TryOpenLootCaseSimpleAds();
}

void MenuShop::SelectEpicLootCase() {
    ShopManager::Instance->TryOpenLootCaseEpic();
}

void MenuShop::SelectEpicLootCaseAds() {
    ShopManager::Instance->TryOpenLootCaseEpicAds();
}

void MenuShop::RefreshTutorial() {
    if (HomeFeatures::Status(UnlockType::nav_shop) != HomeFeatures::hintPending) return;
    // With no free gems left there is nothing for the hint to point at, so it is ended instead of
    // shown.
    if (DataShop::data->free_gems_count < 1) return FinishTutorial();
    RectTransform& card = RectTransform::Of(freeDaily->node());
    MenuHelp::Instance->ShowHelp(HelpType::leftHand, card);
    MenuHelp::Instance->ShowHelp(HelpType::leftTips, card, {0, 100, 0}, "help_shop1");
}

void MenuShop::FinishTutorial() {
    if (HomeFeatures::FinishHint(UnlockType::nav_shop)) MenuHelp::Instance->HideHelp();
}

void MenuShop::OnFrame() {
    if (!isShow) return;
    for (VideoOffer& offer : videoOffers) {
        if (!offer.active || offer.reported) continue;
        // An offer counts as seen only when its whole rectangle is inside the list's. Until then
        // the test is repeated each frame; afterwards the mark skips it.
        offer.reported = RectTransformExtensions::FullyContains(scrollRect->rect(), *offer.rect);
        if (offer.reported) AdsSystem::ReportVideoOffer(offer.placement);
    }
}

bool MenuShop::NeedToHighlight() {
    const DataShop& shop = *DataShop::data;
    // One positive counter is enough: if only `ads_coins_count` is above zero, at 2, the maximum
    // is 2 and the result is true.
    return std::max({shop.free_coins_count, shop.free_gems_count, shop.ads_coins_count, shop.ads_gems_count,
                     shop.keys_simple_case, shop.keys_epic_case, shop.keys_super_case}) > 0;
}
