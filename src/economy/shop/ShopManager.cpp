/*
 * Holds the price tables and carries out the sales of coins, gems, skip tickets, stage packs and
 * doubled rewards. A coin sale picks its payment in TryBuyCoins, and BuyCoins then shows the
 * reward and grants it when claimed. Purchases through IAPSystem go from SellPack to a callback
 * for the result, and on success to a popup whose closing runs the matching save method. All these
 * paths end in SaveChanges. The shop flags are set here too, once the configuration is ready.
 */
#include "economy/shop/ShopManager.h"

#include "economy/ads/AdsSystem.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/offers/IAPSystem.h"
#include "economy/shop/MenuShop.h"
#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/MenuGemsAdd.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/config/ShopConfig.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataShop.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/frame/MenuScreen.h"
#include "ui/home/MenuNavigation.h"

namespace {

struct CoinPack {
    int hours;  ///< Of the player's income.
    double price;
};

struct StagePack {
    int fromStage;
    double gems;
    int hours;  ///< Of a new player's income.
    double designs;
    int epicKeys;
};

constexpr std::array<int, ShopManager::skipitPacks> skipitsShop{10, 30, 100};
constexpr std::array<int, ShopManager::gemPacks> gemsShop{300, 750, 1500, 4000, 9000, 20000};
// The card's id is the index: id 1 sells 9 hours of income for 100 gems.
constexpr std::array<CoinPack, ShopManager::coinPacks> coinsShop{{{3, 50}, {9, 100}, {24, 200}}};
// The second row reads: from 4 finished stages on, 2000 gems, 96 hours of income, 50 design points
// and 5 epic keys.
constexpr std::array<StagePack, ShopManager::stagePacks> stageRewards{{
    {0, 1000, 24, 30, 3},
    {4, 2000, 96, 50, 5},
    {9, 3000, 192, 100, 10},
}};

constexpr const char* forceVipKey = "forceNoAdsVip";

}  // namespace

void ShopManager::OnCreated() {
    dailyOffers = DailyOffer::ReadTable();
    // Until this event arrives the flags keep the defaults from the header, so code that runs
    // earlier must cope with those.
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        ShopConfig::SyncConfig();
        const ShopConfig config = ShopConfig::GetConfig();
        vipNoAds = config.vipNoAds;
        noAdsShopMenu = config.noAdsShopMenu;
        activeSkipits = config.activeSkipits;
        // Comes after the configuration has been copied; in the other order the configured values
        // would overwrite the forced ones.
        if (Preferences::Instance->GetInt(forceVipKey, 0) == 1) UnlockVipAds();
    }));
}

void ShopManager::OnEnabled() {
    Listen(this, EventName::NewDay, &ShopManager::NewDayEvent);
    Listen(this, EventName::NewMonth, &ShopManager::NewMonthEvent);
}

void ShopManager::UnlockVipAds() {
    // The stored 1 is what makes OnCreated's handler switch the flags on again at a later launch.
    Preferences::Instance->SetInt(forceVipKey, 1);
    vipNoAds = noAdsShopMenu = activeSkipits = true;
}

double ShopManager::GetCoins(int id) {
    // Follows the player's present income, so the result can change between two calls. Unlike the
    // daily and stage pack amounts, it is not rounded down to hundreds.
    return NumberCalculator::CoinsPerHour(-1) * coinsShop.at(id).hours;
}

double ShopManager::GetCoinsPrice(int id) {
    return coinsShop.at(id).price;
}

double ShopManager::GetGems(int id) {
    return gemsShop.at(id);
}

double ShopManager::GetSkipits(int id) {
    return skipitsShop.at(id);
}

double ShopManager::GetStageOfferGems(int offer_id) {
    return stageRewards.at(offer_id).gems;
}

double ShopManager::GetStageOfferCoins(int offer_id) {
    // At an income of 130 an hour, pack 0 gives 130 * 24 = 3120, which becomes 3100.
    return NumberCalculator::FloorTo(NumberCalculator::CoinsPerHour(0) * stageRewards.at(offer_id).hours, 100);
}

double ShopManager::GetStageOfferDesigns(int offer_id) {
    return stageRewards.at(offer_id).designs;
}

int ShopManager::GetStageOfferEpicKeys(int offer_id) {
    return stageRewards.at(offer_id).epicKeys;
}

RewardBundle ShopManager::StagePackContents(int id) {
    return RewardBundle()
        .Gems(GetStageOfferGems(id))
        .Coins(GetStageOfferCoins(id))
        .RandomDesigns(GetStageOfferDesigns(id), DataProgress::data->level_total_done)
        .Keys(KeyType::epic, GetStageOfferEpicKeys(id));
}

std::string ShopManager::GetGemsPrice(int id) {
    // Relies on the gem products standing next to each other in IAPTypes in the order of the
    // cards: id 0 is `gems1`, id 2 the second one after it. The skip tickets and stage packs are
    // addressed in the same way.
    return IAPSystem::PriceText(IAPTypes::gems1 + id);
}

std::string ShopManager::GetSkipitsPrice(int id) {
    return IAPSystem::PriceText(IAPTypes::skipits0 + id);
}

int ShopManager::ReachableStagePack() {
    // Searches from the last pack down. With 5 stages done, pack 2 fails as 5 < 9, and pack 1
    // holds as 5 >= 4, so the result is 1. Pack 0 is never tested, which makes it the answer for a
    // new player.
    int pack = stagePacks - 1;
    while (pack > 0 && DataProgress::data->stage_total_done < stageRewards[pack].fromStage) --pack;
    return pack;
}

void ShopManager::NewMonthEvent() {
    DataShop::data->gems_packs_purchased.Fill(false);
    DataShop::data->Save();
}

void ShopManager::SaveChanges() {
    DataManager::SaveAllData();
    // Does nothing while the shop is hidden, so a sale may also end after the player has left it.
    // The highlights are refreshed either way.
    MenuShop::Instance->RefreshShop();
    MenuNavigation::Instance->RefreshHighlights();
}

void ShopManager::ChargeGems(double price, Action paid) {
    // The action is moved into the answer, because the charge may be settled after this method has
    // returned. On a refusal it is simply dropped.
    const auto answer = Guard([paid = std::move(paid)](bool success) {
        if (success) paid();
    });
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::gems, price, answer, true, false,
                                                 SpendCurrencyType::shop);
}

void ShopManager::ChargeVideo(AdsRvTypes placement, Action paid) {
    const auto answer = Guard([paid = std::move(paid)](bool watched) {
        if (watched) paid();
    });
    AdsSystem::Instance->ShowRewardAd(answer, placement);
}

void ShopManager::TryBuyCoins(int id) {
    MenuScreen::PauseInput();
    // Only prepares the sale: the returned function records the income and starts BuyCoins when it
    // is called. That lets one body serve all three ways to pay.
    const auto buyWith = [this, id](EconomyUsed payment, double cost) {
        return [=, this] {
            AnalyticManager::Instance->AddEconomyIncomes(EconomyItemName::coins, GetCoins(id), payment, cost);
            BuyCoins(id);
        };
    };
    if (id == 0 && DataShop::data->free_coins_count > 0) {
        // The trailing parentheses run the sale at once, as there is no payment to wait for. For
        // id 0, one free take leads here; with none left but two videos, the next branch runs;
        // with neither, it costs 50 gems. Other ids go straight to gems.
        buyWith(EconomyUsed::free, 0)();
    } else if (id == 0 && DataShop::data->ads_coins_count > 0) {
        ChargeVideo(AdsRvTypes::shop_coins, buyWith(EconomyUsed::rv, 1));
    } else {
        ChargeGems(GetCoinsPrice(id), buyWith(EconomyUsed::gems, GetCoinsPrice(id)));
    }
}

void ShopManager::BuyCoins(int id) {
    MenuScreen::Sound(SndInterface::click_select);
    // The stock day is remembered when the popup opens. If the day changes before the claim, the
    // coins are still granted but the new day's takes stay untouched. After a gem payment for id 0
    // both counters are normally zero, and UseTake then changes nothing.
    const auto apply = Guard([this, id, day = stockDay](const RewardBundle& shown) {
        if (id == 0 && day == stockDay) UseTake(DataShop::data->free_coins_count, DataShop::data->ads_coins_count);
        shown.Grant(RewardBundle::Fanfare::soundAndCounter);
        SaveChanges();
    });
    RewardBundle().Coins(GetCoins(id)).Claim(RewardInfo::reward, apply);
}

void ShopManager::SellPack(IAPTypes product, void (ShopManager::*callBack)(bool)) {
    MenuScreen::Click();
    // The member pointer lets the sales share this step while each keeps its own reaction to the
    // result.
    IAPSystem::Instance->TryPurchaseItem(product, Guard([this, callBack](bool result) { (this->*callBack)(result); }));
}

void ShopManager::ShowGranted(void (ShopManager::*onClose)()) {
    // Only displays what IAPSystem recorded as its last grant; nothing is added to the wallet
    // here. `onClose` runs when the popup is done.
    IAPSystem::Instance->LastGrant().Show(RewardInfo::reward, Guard([this, onClose] { (this->*onClose)(); }));
}

void ShopManager::TryBuyGems(int id) {
    SellPack(IAPTypes::gems1 + id, &ShopManager::BuyGemsCallBack);
}

void ShopManager::BuyGemsCallBack(bool result) {
    // A failed purchase closes the gem menu and stops, with no popup and no save.
    if (!result) return MenuGemsAdd::Instance->HideMenu();
    ShowGranted(&ShopManager::BuyGemsCallBackSave);
}

void ShopManager::BuyGemsCallBackSave() {
    MenuGemsAdd::Instance->HideMenu();
    MenuShop::Instance->RefreshGems();
    SaveChanges();
}

void ShopManager::TryBuySkipits(int id) {
    SellPack(IAPTypes::skipits0 + id, &ShopManager::BuySkipitsCallBack);
}

void ShopManager::BuySkipitsCallBack(bool result) {
    if (!result) return MenuGemsAdd::Instance->HideMenu();
    ShowGranted(&ShopManager::BuySkipitsCallBackSave);
}

void ShopManager::BuySkipitsCallBackSave() {
    SaveChanges();
}

void ShopManager::TryBuyDoubleRewards() {
    SellPack(IAPTypes::rewarddouble, &ShopManager::BuyDoubleRewardsCallBack);
}

void ShopManager::BuyDoubleRewardsCallBack(bool result) {
    if (!result) return;
    // The grant gives nothing to show: the offer's own card stands for it.
    RewardBundle().DoubleReward().Show(RewardInfo::reward, Guard([this] { BuyoubleRewardsCallBackSave(); }));
}

void ShopManager::BuyoubleRewardsCallBackSave() {
    SaveChanges();
}

void ShopManager::TryBuyStagePack(int id) {
    // A stage pack sells once: any nonzero mark for this id plays the locked sound, and no
    // purchase is started.
    if (DataShop::data->stage_packs_purchased[id] != 0) return MenuScreen::Sound(SndInterface::click_locked);
    SellPack(IAPTypes::stagepack1 + id, &ShopManager::BuyStagePackCallBack);
}

void ShopManager::BuyStagePackCallBack(bool result) {
    // On failure nothing happens, so the pack stays on offer as before.
    if (result) ShowGranted(&ShopManager::BuyStagePackCallBackSave);
}

void ShopManager::BuyStagePackCallBackSave() {
    MenuShop::Instance->RefreshGems();
    SaveChanges();
}
