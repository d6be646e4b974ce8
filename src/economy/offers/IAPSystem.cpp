/*
 * Prices the shop's products and hands out what a purchase gives. A purchase runs from
 * `TryPurchaseItem` straight into `OnPurchaseComplete`, between the events that start and end
 * processing. `Grant` picks the reward by the product's place in a run of `IAPTypes`, and leaves
 * the contents of a pack in `granted`, where the gem report finds its amount. Counters, the
 * caller's callback and the save follow.
 */
#include "economy/offers/IAPSystem.h"

#include "economy/ads/AdsSystem.h"

#include "economy/offers/NoAdsOffer.h"
#include "economy/shop/ShopManager.h"
#include "economy/wallet/MenuGemsAdd.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/locale/Localization.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/frame/MenuScreen.h"

#include <fmt/format.h>

using enum IAPTypes;

namespace {

constexpr int paidPacksPerPeriod = 3;

/// The place of `product` in a run of products, if it is one of them.
std::optional<int> IndexIn(IAPTypes product, IAPTypes first, IAPTypes last) {
    // Counts on the products of a run being consecutive in `IAPTypes`: `first` itself gives 0, and
    // the one after it 1. A product put in between shifts the places of those behind it.
    if (product < first || product > last) return std::nullopt;
    return int(product) - int(first);
}

/// An amount of money with two decimals, written with the language's decimal mark.
std::string Amount(double price) {
    return Replaced(fmt::format("{:.2f}", price), ".", Tr("price_decimal_mark"));
}

}  // namespace

void IAPSystem::OnCreated() {
    const Json list = ReadJsonFile(Engine::AssetPath("shop/prices.json"));
    currencyCode = list.at("currency");
    for (IAPTypes product : enumValues<IAPTypes>) {
        // Looked up by the product's own name, so renaming an `IAPTypes` value means renaming its
        // key in the price file.
        prices[size_t(product)] = list.at("prices").at(std::string(EnumName(product)));
    }
}

bool IAPSystem::Purchased(IAPTypes product) {
    return DataUser::data->purchases_count[product] > 0;
}

std::string IAPSystem::PriceText(IAPTypes product) {
    return MoneyText(Price(product));
}

std::string IAPSystem::MoneyText(double price) {
    return Replaced(Tr("price_text"), "%", Amount(price));
}

// The factor raises the real price to the struck-out one: at a price of 4.99, a factor of 2 shows
// 9.98 before it.
std::string IAPSystem::OldPriceText(IAPTypes product, double factor) {
    // With its currency sign, as the price beside it has, so the two read as the same money.
    return fmt::format("<color=red><s>{}</s><color=white> {}", MoneyText(Price(product) * factor), PriceText(product));
}

void IAPSystem::TryPurchaseItem(IAPTypes productType, const PurchaseCallBack& callback) {
    EventsManager::Instance->TriggerEvent(EventName::ProcessingStart, false);
    OnPurchaseComplete(productType, callback);
}

void IAPSystem::OnPurchaseComplete(IAPTypes product, const PurchaseCallBack& callback) {
    Grant(product);
    // Read after `Grant`, which fills `granted`, and only for gem packs: for some other products
    // it would still hold an earlier pack. The amount includes the doubling of a first purchase.
    const double gemsAddCount = IndexIn(product, gems1, gems6) ? granted.lines.front().amount : 0;
    ++DataUser::data->purchases_count[product];
    DifficultyManager::AnyPurchaseMade();
    TaskCenterManager::CountOnce(TasksDailies::purchase_any_shop_item, TasksWeeklies::make_purchase,
                                 TasksAchievements::make_purchase);
    if (callback) callback(true);
    EventsManager::Instance->TriggerEvent(EventName::ProcessingEnd);
    if (gemsAddCount > 0) ReportGemPack(product, gemsAddCount);
    // Last, so that the reward, the purchase count and whatever the callback changed go into one
    // save.
    DataManager::SaveAllData();
}

// The timed packs are numbered through all periods: place 4 is period 1, slot 2, because 4 / 3 is
// 1 and 1 + 4 % 3 is 2. Just a state of 0 is raised to 1, so a pack further along keeps its state.
void IAPSystem::Grant(IAPTypes product) {
    if (const auto pack = IndexIn(product, dailypack1, monthlypack3)) {
        // Each period's first pack is the free one.
        int& state = DataRewards::data->reward_packs_state[*pack / paidPacksPerPeriod][1 + *pack % paidPacksPerPeriod];
        if (state == 0) state = 1;
    } else if (const auto gemPack = IndexIn(product, gems1, gems6)) {
        // The first purchase of each gem pack gives double, so the flag must be read before the
        // next line sets it.
        const int mulValue = DataShop::data->gems_packs_purchased[*gemPack] ? 1 : 2;
        DataShop::data->gems_packs_purchased[*gemPack] = true;
        GrantPack(RewardBundle().Gems(ShopManager::GetGems(*gemPack) * mulValue));
    } else if (const auto path = IndexIn(product, progresspath1, progresspath2)) {
        // Entry 0 is not for sale: the two paths fill entries 1 and 2.
        DataRewards::data->progress_rewards_state[1 + *path].Fill(1);
    } else if (const auto stagePack = IndexIn(product, stagepack1, stagepack3)) {
        ++DataShop::data->stage_packs_purchased[*stagePack];
        GrantPack(ShopManager::StagePackContents(*stagePack));
    } else if (const auto offer = IndexIn(product, specialoffer0, specialoffer9)) {
        SpecialOffersManager::Instance->ApplyOfferReward(*offer);
    } else if (const auto skipitPack = IndexIn(product, skipits0, skipits2)) {
        GrantPack(RewardBundle().Skipits(ShopManager::GetSkipits(*skipitPack)));
    } else if (product == noads || product == noads_vip) {
        AdsSystem::Instance->ApplyOfferReward(true, NoAdsOffer::OfferId(product));
    } else if (product == chainoffer) {
        DataOffers::data->chain_offer_iap_unlocked = true;
        DataOffers::data->Save();
    }
}

// What was drawn is kept as well as granted, as `OnPurchaseComplete` takes the gem amount from it.
void IAPSystem::GrantPack(const RewardBundle& contents) {
    granted = contents.Drawn();
    granted.Grant(RewardBundle::Fanfare::soundAndCounter);
}

// The unit cost is the price of one gem: 5.00 for 500 gems gives 0.01. The caller lets only
// amounts above 0 through, which keeps the division valid. The count was already raised, so a
// third purchase of `gems2` is reported as gems2-3.
void IAPSystem::ReportGemPack(IAPTypes product, double gemsAddCount) const {
    ItemTransactionParameters report =
        AnalyticManager::Transaction(EconomyItemName::gems, gemsAddCount, TransactionType::In);
    report.unitCost = float(Price(product)) / float(gemsAddCount);
    report.currencyUsed = EnumName(EconomyUsed::iap);
    report.iapLocalCurrency = currencyCode;
    if (MenuGemsAdd::Instance->IsShow()) report.subPlacement = "GemsAdd";
    report.placementId = fmt::format("{}-{}", EnumName(product), DataUser::data->purchases_count[product]);
    OstrelGlimt::OnItemTransaction(report);
}
