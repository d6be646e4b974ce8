/*
 * Builds the shop's widget tree once and stores the references that MenuShop.cpp works with. The
 * page holds a notice row above a scrolling list, and the sections are added to that list from top
 * to bottom. Two local helpers do the bookkeeping: `focus` records a section as a scroll target,
 * and `shelf` fills a grid with cards and registers them for refreshing. The video offers come
 * last, since they point at cards and buttons made earlier.
 */
#include "economy/offers/NoAdsPacks.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/CardShop.h"
#include "economy/shop/LootCaseShelf.h"
#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/StagePackCarousel.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float sectionGap = 40;
constexpr float awningCover = 44;  ///< How far below the currency bar the list is cut off, under the awning.

Widget Section(Widget list, const Caption& title, Role role) {
    Widget section = list.Column();
    section.Banner(title, role);
    return section;
}

}  // namespace

void MenuShop::Build() {
    using enum ShopFocusType;
    Widget page = MenuCanvas::Page(node(), MenuLayer::page);
    // The insets keep the list clear of both bars. At the top it starts 44 below the currency bar,
    // where the awning hangs.
    Widget column = page.Box().Fill({0, Theme::topBarHeight + awningCover, 0, Theme::tabBarHeight}).AsColumn(0);
    page.Awning().Top(Theme::topBarHeight);

    Widget notice = column.Box("Notice").Height(160);
    notice.Button("NoAdsInfo", Role::info, "shop_no_ads_info", [this] { SelectNoAdsInfo(); })
        .WithIcon("no_ads")
        .Height(Theme::rowButtonHeight)
        .Sides(Theme::margin)
        .Bottom(12);
    objNoAdsInfo = notice;

    Widget view = column.List("List", sectionGap, {Theme::margin, 72}).Bind(scrollRect);
    snap = view.Add<ScrollSnap>();
    viewportOptimizer = view.Add<ViewportOptimizer>();
    Widget list = view.content();
    const auto focus = [&](ShopFocusType type, Widget section) {
        // Without this entry SnapContentField would have no target for the type, so each value of
        // the enum needs one call to `focus`.
        sections[size_t(type)] = section;
        return section;
    };
    // Returns the first card.
    const auto shelf = [&](Widget section, ShopCardType type, int count) {
        Widget grid = section.Grid({320, type == ShopCardType::gems ? 480 : 372}, 3);
        for (int id = 0; id < count; ++id) {
            cards.push_back(CardShop::Build(grid, type, id));
            // Gem cards are in both lists: RefreshShop redraws them with the rest, while
            // RefreshGems can update them alone.
            if (type == ShopCardType::gems) cardsGems.push_back(cards.back());
        }
        // `cards` also holds the cards of earlier shelves, so the first new one is counted from
        // the end. With 3 coin cards added to n others, the index is n + 3 - 3 = n. `count` must
        // be at least 1.
        return cards[cards.size() - count];
    };

    noAdsPacks = NoAdsPacks::Build(list);

    Widget daily = focus(daily_offers, Section(list, "shop_daily", Role::info));
    restockTimer = CountdownLabel::On(daily["Banner"].Timer().Right(60).node());
    // The first card is slot 0, the one that TryBuyDaily gives for free or for a video.
    freeDaily = shelf(daily, ShopCardType::daily, DailyOffer::slots);

    Widget superCase = focus(super_loot_cases, Section(list, "shop_lootcases", Role::video));
    // A plain column without a banner: the simple and epic cases sit below the super case's
    // section, yet remain a scroll target of their own.
    lootCases = LootCaseShelf::Build(superCase, focus(loot_cases, list.Column()));
    stagePacks = StagePackCarousel::Build(Section(list, "shop_stage_packs", Role::danger));

    freeCoins =
        shelf(focus(coins, Section(list, "shop_coins", Role::primary)), ShopCardType::coins, ShopManager::coinPacks);
    shelf(focus(gems, Section(list, "shop_gems", Role::confirm)), ShopCardType::gems, ShopManager::gemPacks);
    // The reference covers the whole section, so RefreshShop hides the banner, the info text and
    // the cards in one step when `activeSkipits` is off.
    Widget tickets = focus(skipits, Section(list, "shop_skipits", Role::danger)).Bind(objSkipits);
    tickets.Text("shop_skipits_info", Style::caption);
    shelf(tickets, ShopCardType::skipits, ShopManager::skipitPacks);

    doubleReward = CardOffer::Build(
        list, {"DoubleReward", "shop_double_reward", "coins2", Theme::highlight, false, "shop_double_reward_info"},
        [this] { SelectBuyDoubleRewards(); });
    objDoubleReward = doubleReward->node();

    // RefreshShop sets `active` by position, so the order here is fixed: daily, simple case, epic
    // case, coins. `active` and `reported` start out false.
    videoOffers = {{{RectTransform::Of(freeDaily->node()), AdsRvTypes::shop_gems},
                    {RectTransform::Of(*lootCases->objButLootCaseSimpleFree), AdsRvTypes::simple_lootcase},
                    {RectTransform::Of(*lootCases->objButLootCaseEpicFree), AdsRvTypes::epic_lootcase},
                    {RectTransform::Of(freeCoins->node()), AdsRvTypes::shop_coins}}};
}
