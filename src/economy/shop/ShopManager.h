#pragma once

#include "economy/ads/AdsRvTypes.h"
#include "economy/shop/DailyOffer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/IAPTypes.h"

/// What the shop sells and for how much, the day's stock, and every sale from the charge to the save. The daily offers
/// and the loot cases have source files of their own.
class ShopManager : public Component, public SingleInstance<ShopManager> {
public:
    static constexpr int gemPacks = 6, coinPacks = 3, skipitPacks = 3, stagePacks = 3;
    static constexpr int lootCaseSimpleOpenPrice = 50;  ///< Gems.
    static constexpr std::array lootCaseSuperCount{1, 10};
    static constexpr std::array<double, 2> lootCaseSuperPrice{300, 2500};
    /// Takes of each a day: free coins or gems, videos for coins or gems, and videos for a loot case.
    static constexpr int freeTakesPerDay = 1, videoTakesPerDay = 3, caseVideosPerDay = 1;

    /// A daily offer as the player saw it. It stays what it is when the day changes in the middle of the sale.
    struct DailySale {
        int slot;
        DailyOffer offer;
        RewardBundle contents;
        int stockDay;
    };

    /// `count` hours of income, in whole hundreds.
    static double GetDailyOfferCoins(int count);
    static double GetCoins(int id);
    static double GetCoinsPrice(int id);
    static double GetGems(int id);
    static double GetSkipits(int id);
    static double GetStageOfferGems(int offer_id);
    /// At no stages done, in whole hundreds.
    static double GetStageOfferCoins(int offer_id);
    static double GetStageOfferDesigns(int offer_id);
    static int GetStageOfferEpicKeys(int offer_id);
    /// The four above, the design points split with the seed that the grant uses.
    static RewardBundle StagePackContents(int id);
    // The offers' price texts.
    static std::string GetGemsPrice(int id);
    static std::string GetSkipitsPrice(int id);
    /// The last stage pack that the player has come far enough for.
    static int ReachableStagePack();

    /// Today's offers must have been drawn.
    DailySale DailyOnSale(int slot) const;
    void TryBuyDaily(int id) { TryBuyDaily(DailyOnSale(id)); }
    /// The sale that the player confirmed, even when the day changed since.
    void TryBuyDaily(const DailySale& sale);
    void TryBuyCoins(int id);
    void TryBuyGems(int id);
    void TryBuySkipits(int id);
    void TryBuyDoubleRewards();
    void TryBuyStagePack(int id);

    void TryOpenLootCaseSimple();
    void TryOpenLootCaseSimpleAds();
    void TryOpenLootCaseEpic();
    void TryOpenLootCaseEpicAds();
    /// 0 opens one case, 1 opens ten.
    void TryOpenLootCaseSuper(int case_id);
    /// Brings the super case's two counters into step, so that the sure legendary falls on a sure epic.
    static void RefreshSuperSEquipCount();

    /// For when the shop opens: repairs the counters, and draws offers that were never drawn.
    void CheckForRefresh();
    void NewDayEvent();
    void NewMonthEvent();
    void CalculateDailyOffers();
    bool DailyIDUsed(int id) const;

    /// Switches the three flags below on for good.
    void UnlockVipAds();
    /// Ends every sale: saves everything and redraws.
    static void SaveChanges();

    bool vipNoAds = false;       ///< The pair of no-ads offers stands in for the single one.
    bool noAdsShopMenu = true;   ///< The shop shows no-ads offers at all.
    bool activeSkipits = false;  ///< Skip tickets are sold and counted on the currency bar.

private:
    using Action = std::function<void()>;

    void OnCreated() override;
    void OnEnabled() override;

    /// Each runs `paid` only once the player has paid.
    void ChargeGems(double price, Action paid);
    void ChargeVideo(AdsRvTypes placement, Action paid);
    /// Takes a purchasable offer; `callBack` hears how it went.
    void SellPack(IAPTypes product, void (ShopManager::*callBack)(bool));
    /// What the offer just taken gave, until the player closes it.
    void ShowGranted(void (ShopManager::*onClose)());
    void BuyGemsCallBack(bool result);
    void BuyGemsCallBackSave();
    void BuySkipitsCallBack(bool result);
    void BuySkipitsCallBackSave();
    void BuyDoubleRewardsCallBack(bool result);
    void BuyoubleRewardsCallBackSave();
    void BuyStagePackCallBack(bool result);
    void BuyStagePackCallBackSave();

    /// The free take goes first. False when neither is left.
    static bool UseTake(int& freeTakes, int& videoTakes);
    void BuyDaily(const DailySale& sale);
    void ApplyDaily(const DailySale& sale);
    void BuyCoins(int id);

    void TryOpenLootCaseSimpleAdsResult(bool result);
    void OpenLootCaseSimpleAction();
    void ApplyLootCaseSimpleSuccess();
    void TryOpenLootCaseEpicAdsResult(bool result);
    void OpenLootCaseEpicAction();
    void ApplyLootCaseEpicSuccess();
    void OpenLootCaseSuperAction(int case_id);
    void ApplyLootCaseSuperSuccess();

    std::vector<DailyOffer> dailyOffers;
    RewardBundle artifactItem;  ///< A simple or epic case's loot, from the draw until its popup closes.
    int stockDay = 0;           ///< Counts the restocks since launch.
};
