#pragma once

#include "economy/ads/AdsRvTypes.h"
#include "economy/shop/ShopFocusType.h"
#include "engine/core/Enum.h"
#include "ui/frame/MenuScreen.h"

class CardOffer;
class CardShop;
class CountdownLabel;
class LootCaseShelf;
class NoAdsPacks;
class ScrollSnap;
class ScrollView;
class StagePackCarousel;
class ViewportOptimizer;

/// The shop: one long list of everything that `ShopManager` sells.
class MenuShop : public MenuScreen, public SingleInstance<MenuShop> {
public:
    void ShowMenu(NavAnimType aimType);
    void HideMenu(NavAnimType aimType);
    /// Redraws every section from the saves. Does nothing while hidden.
    void RefreshShop();
    /// The sale badges of the gem packs.
    void RefreshGems();
    // The loot cases' buttons.
    void SelectSuperLootCase(int id);
    void SelectSimpleLootCase();
    void SelectSimpleLootCaseAds();
    void SelectEpicLootCase();
    void SelectEpicLootCaseAds();
    void SnapContentField(ShopFocusType focus_type);

    /// Something is free, or a key is waiting.
    static bool NeedToHighlight();
    /// Ends the hint that points at the free offer, if it is pending.
    static void FinishTutorial();

private:
    static constexpr float snapFromTop = 800;  ///< Units from the top of the list to a section's middle.

    /// Its being seen is reported once for each opening of the shop.
    struct VideoOffer {
        Ref<RectTransform> rect;
        AdsRvTypes placement;
        bool active = false, reported = false;
    };

    void Build() override;
    void OnFrame() override;
    void ScrollToWhatIsWaiting();
    void SelectBuyDoubleRewards();
    void SelectNoAdsInfo();
    void RefreshTutorial();

    std::vector<Ref<CardShop>> cards, cardsGems;
    Ref<CardShop> freeDaily, freeCoins;
    Ref<NoAdsPacks> noAdsPacks;
    Ref<LootCaseShelf> lootCases;
    Ref<StagePackCarousel> stagePacks;
    Ref<CardOffer> doubleReward;
    Ref<Node> objNoAdsInfo, objSkipits, objDoubleReward;
    std::array<Ref<RectTransform>, enumCount<ShopFocusType>> sections;
    Ref<ScrollView> scrollRect;
    Ref<ScrollSnap> snap;
    Ref<ViewportOptimizer> viewportOptimizer;
    Ref<CountdownLabel> restockTimer;
    std::array<VideoOffer, 4> videoOffers;  ///< In the order of the list.
};
