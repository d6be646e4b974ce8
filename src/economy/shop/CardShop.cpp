/*
 * Draws a shop tile from the saves and turns a tap into the purchase for its type. Refresh picks
 * contents and price by `myType` and `myID`, then lays the sold-out state and the badge over them.
 * The counts of free and video takes decide the button's look, the badge and whether a coin
 * purchase asks first. The purchases themselves are left to ShopManager.
 */
#include "economy/shop/CardShop.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "framework/data/DataShop.h"
#include "framework/utils/NumberFormat.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/kit/CardFace.h"
#include "ui/kit/PushButton.h"

#include <fmt/format.h>

using enum ShopCardType;

namespace {

std::string GemPrice(double price) {
    // The sprite tag draws the icon set on the label, which PreparePrice makes the gem.
    return "<sprite=0>x" + NumberFormat::FormatValue(price);
}

}  // namespace

int CardShop::freeTakes() const {
    // Other ids have no such takes, so these counts never affect their price or badge.
    if (myID != 0) return 0;
    return myType == daily ? DataShop::data->free_gems_count : myType == coins ? DataShop::data->free_coins_count : 0;
}

int CardShop::videoTakes() const {
    if (myID != 0) return 0;
    return myType == daily ? DataShop::data->ads_gems_count : myType == coins ? DataShop::data->ads_coins_count : 0;
}

bool CardShop::SoldOut() const {
    if (myType != daily) return false;
    // The first daily offer is sold out once no free and no video take is left: 0 free and 2
    // videos still leave it open. The other slots go by their own remaining count.
    return myID == 0 ? freeTakes() + videoTakes() < 1 : DataShop::data->daily_offers_left[myID] < 1;
}

void CardShop::Refresh() {
    switch (myType) {
    case daily: {
        const ShopManager::DailySale sale = ShopManager::Instance->DailyOnSale(myID);
        sale.contents.Preview(*itemTransform);
        SetCardName(sale.offer.NameTerm());
        PreparePrice(GemPrice(sale.offer.price));
        break;
    }
    case gems:
        ShowPack(RewardBundle().Gems(ShopManager::GetGems(myID)));
        PreparePrice(ShopManager::GetGemsPrice(myID));
        break;
    case coins:
        ShowPack(RewardBundle().Coins(ShopManager::GetCoins(myID)));
        PreparePrice(GemPrice(ShopManager::GetCoinsPrice(myID)));
        break;
    case skipits:
        ShowPack(RewardBundle().Skipits(ShopManager::GetSkipits(myID)));
        PreparePrice(ShopManager::GetSkipitsPrice(myID));
        break;
    }
    // Has to follow PreparePrice, whose role and text it overrides when the offer is sold out.
    Taken(SoldOut());
    objBadge->SetActive(freeTakes() + videoTakes() > 0);
}

void CardShop::RefreshGems(std::span<const Ref<CardShop>> gemCards) {
    for (CardShop* card : gemCards) {
        // The flags are indexed by the card's own id, so the order of the span does not matter.
        if (DataShop::data->gems_packs_purchased[card->myID])
            card->RemoveSaleIcon();
        else
            card->AddSaleIcon(ShopManager::GetGems(card->myID));
    }
}

void CardShop::Taken(bool value) {
    objTaken->SetActive(value);
    // Taking the veil off does not bring back the role or the price; PreparePrice does that.
    if (!value) return;
    button->role = Role::disabled;
    text_price->SetText({});
}

void CardShop::SetCardName(std::string_view term) {
    text_card_name->SetTerm(term);
}

void CardShop::AddSaleIcon(double count) {
    // RefreshGems passes the pack's own gem count, so a pack of 500 is badged with 500 more.
    textSale->SetText(fmt::format("{}\n+{} <sprite=0>", Tr("shop_sale"), NumberFormat::FormatValue(count)));
    objSale->SetActive(true);
}

void CardShop::RemoveSaleIcon() {
    objSale->SetActive(false);
}

void CardShop::ShowPack(const RewardBundle& contents) {
    // Expects at least one line and draws just the first; the packs sold here hold a single
    // reward.
    const Reward& line = contents.lines.front();
    // The art for skip tickets goes by another name than the type: pack 2 uses "tickets2", while
    // its title term still ends in "skipits2".
    const Sprite pile = Sprite::Named(fmt::format("{}{}", myType == skipits ? "tickets" : EnumName(myType), myID));
    CardsLogic::RevertAllCards(*itemTransform);
    ICard& card = CardsLogic::Instance->ShowCard(*itemTransform, line);
    // Replaces the face that ShowCard drew with the pile picture, but keeps the reward's rarity
    // colour and amount label.
    card.GetTransform().node().Get<CardFace>()->Show(pile, Theme::Rarity(int(line.rarity())), line.label());
    SetCardName(fmt::format("shop_pack_{}{}", EnumName(myType), myID));
}

void CardShop::PreparePrice(const std::string& price) {
    const auto show = [this](Role role, std::string_view text, Sprite icon = Sprite::Named("gem")) {
        button->role = role;
        text_price->SetSprite(icon);
        text_price->SetText(text);
    };
    // Free takes are used up in the display before video takes, and the price comes last. With 1
    // free and 2 videos the button just says free; with 0 and 2 it shows the video icon and a 2 in
    // brackets.
    if (freeTakes() > 0) {
        show(Role::confirm, LocConstants::Free());
    } else if (videoTakes() > 0) {
        show(Role::video, fmt::format("<sprite=0> ({}) {}", videoTakes(), LocConstants::Free()), AdsSystem::SprAdsRV());
    } else {
        show(Role::primary, price);
    }
}

void CardShop::SelectCard() {
    switch (myType) {
    case daily: return SelectDaily();
    case gems: return ShopManager::Instance->TryBuyGems(myID);
    case coins: return SelectCoins();
    case skipits: return ShopManager::Instance->TryBuySkipits(myID);
    }
}

void CardShop::SelectDaily() {
    // The first slot is taken without a confirmation popup, and taking it also ends the shop
    // tutorial.
    if (myID == 0) {
        ShopManager::Instance->TryBuyDaily(myID);
        MenuShop::FinishTutorial();
    } else if (!SoldOut()) {
        // The callback keeps its own copy of the sale, so confirming passes on the same sale that
        // the popup showed.
        const ShopManager::DailySale sale = ShopManager::Instance->DailyOnSale(myID);
        MenuBuyPopup::Instance->ShowMenu(sale.contents, text_price->text(),
                                         [sale] { ShopManager::Instance->TryBuyDaily(sale); });
    }
}

void CardShop::SelectCoins() {
    // A free or video take costs no gems, so it skips the confirmation.
    if (freeTakes() + videoTakes() > 0) return BuyCoinsCallBack();
    MenuBuyPopup::Instance->ShowMenu(RewardBundle().Coins(ShopManager::GetCoins(myID)), text_price->text(),
                                     Guard([this] { BuyCoinsCallBack(); }));
}

void CardShop::BuyCoinsCallBack() {
    ShopManager::Instance->TryBuyCoins(myID);
}
