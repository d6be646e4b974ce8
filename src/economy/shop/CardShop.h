#pragma once

#include "economy/shop/ShopCardType.h"
#include "engine/scene/Component.h"

#include "ui/kit/Widget.h"
#include <span>

class Label;
class PushButton;
class RewardBundle;

/// The tile of a daily offer, or of a coin, gem or skip ticket pack.
class CardShop : public Component {
public:
    /// Adds one to `grid`, named after what it sells: "daily0", "gems5".
    static CardShop& Build(Widget grid, ShopCardType type, int id);

    /// Redraws it from the saves, all but the sale badge.
    void Refresh();
    /// Badges the gem packs not yet bought this month with their bonus.
    static void RefreshGems(std::span<const Ref<CardShop>> gemCards);
    /// Sold out: ticked, veiled and without a price.
    void Taken(bool value);
    void SetCardName(std::string_view term);
    void PreparePrice(const std::string& price);
    void AddSaleIcon(double count);
    void RemoveSaleIcon();
    /// A video take is left today.
    bool OffersVideo() const { return videoTakes() > 0; }

private:
    void SelectCard();
    void SelectDaily();
    void SelectCoins();
    void BuyCoinsCallBack();

    // Both are 0 for all but the first daily offer and the first coin pack.
    int freeTakes() const;
    int videoTakes() const;
    bool SoldOut() const;

    void ShowPack(const RewardBundle& contents);

    ShopCardType myType{};
    int myID = 0;
    Ref<Node> itemTransform, objTaken, objSale, objBadge;
    Ref<Label> text_card_name, text_price, textSale;
    Ref<PushButton> button;
};
