#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/IAPTypes.h"
#include "ui/frame/RewardBundle.h"

/// The product `index` places after `first`, such as the third gem pack.
constexpr IAPTypes operator+(IAPTypes first, int index) {
    return IAPTypes(int(first) + index);
}

/// Every purchasable offer is taken and granted here; screens only show what it gave. There is no store behind it: an
/// offer completes at once, and no money changes hands.
class IAPSystem : public Component, public SingleInstance<IAPSystem> {
public:
    using PurchaseCallBack = std::function<void(bool)>;

    /// `callback` gets true before this returns: after the grant, and before everything is saved.
    void TryPurchaseItem(IAPTypes productType, const PurchaseCallBack& callback);
    /// What the last gem, skip ticket or stage pack gave.
    const RewardBundle& LastGrant() const { return granted; }
    static bool Purchased(IAPTypes product);

    static double Price(IAPTypes product) { return Instance->prices.at(size_t(product)); }
    /// With its currency.
    static std::string PriceText(IAPTypes product);
    /// Any amount of the offers' money, written as a price.
    static std::string MoneyText(double price);
    /// `factor` times the price, struck out, and then the price.
    static std::string OldPriceText(IAPTypes product, double factor);

private:
    void OnCreated() override;
    void OnPurchaseComplete(IAPTypes product, const PurchaseCallBack& callback);
    void Grant(IAPTypes product);
    void GrantPack(const RewardBundle& contents);
    void ReportGemPack(IAPTypes product, double gemsAddCount) const;

    std::array<double, enumCount<IAPTypes>> prices{};
    std::string currencyCode;
    RewardBundle granted;
};
