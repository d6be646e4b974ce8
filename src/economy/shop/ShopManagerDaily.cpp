/*
 * Restocks the shop each day, draws the daily offers and sells them. NewDayEvent refills the
 * counters and has CalculateDailyOffers choose an offer for each slot, avoiding recent ones. A
 * sale starts as a DailySale snapshot, passes through payment and the reward popup, and reaches
 * the stock and the wallet only in ApplyDaily. `stockDay` ties these together: it tells ApplyDaily
 * whether the stock it is about to reduce is still the one the player bought from.
 */
#include "economy/shop/ShopManager.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/shop/MenuShop.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/core/Random.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataShop.h"
#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"

namespace {

constexpr size_t maxDailyUsed = 6;  ///< The length at which the list of recent draws drops its oldest.
constexpr int artifactsButton = 4;  ///< Its place in the navigation bar.

}  // namespace

double ShopManager::GetDailyOfferCoins(int count) {
    // An income of 130 an hour and a count of 3 make 390, which becomes 300.
    return NumberCalculator::FloorTo(NumberCalculator::CoinsPerHour(-1) * count, 100);
}

void ShopManager::CheckForRefresh() {
    RefreshSuperSEquipCount();
    const auto& ids = DataShop::data->daily_offers_ids;
    // One undrawn slot among these three triggers the full restock, counters included, and not
    // just a new draw.
    if (ids[0] < 0 || ids[1] < 0 || ids[2] < 0) NewDayEvent();
}

void ShopManager::NewDayEvent() {
    DataShop& shop = *DataShop::data;
    // From here on, a sale opened earlier carries a different number, so it can't use up the stock
    // refilled below.
    ++stockDay;
    shop.free_coins_count = shop.free_gems_count = freeTakesPerDay;
    shop.ads_coins_count = shop.ads_gems_count = videoTakesPerDay;
    shop.ads_simple_case_count = shop.ads_epic_case_count = caseVideosPerDay;
    CalculateDailyOffers();
    shop.daily_design_type = UpgradesManager::GetRandomDesignType(1, -1).at(0).type;
    shop.daily_design_big_type = UpgradesManager::GetRandomDesignType(1, -1).at(0).type;
    const int commonCount = RandomManager::GetRandom(RandomType::rewards_random, 1, 4);
    shop.daily_artifact_common = ArtifactsManager::GetRandomArtifact(int(ArtifactState::common), commonCount, -1);
    shop.daily_artifact_rare = ArtifactsManager::GetRandomArtifact(int(ArtifactState::rare), 1, -1);
    // Redraws after all the day's values are set, so the cards never show a mix of two days.
    MenuShop::Instance->RefreshShop();
    shop.Save();
}

void ShopManager::CalculateDailyOffers() {
    DataShop& shop = *DataShop::data;
    std::vector<int>& recent = shop.daily_offers_prev;
    for (int slot = 0; slot < DailyOffer::slots; ++slot) {
        // Slot 0 always gets offer 0, the free one. The other slots draw until they hit an id that
        // is neither 0 nor used. The table must therefore hold more usable offers than the recent
        // list can block, or the loop would not end.
        int id = 0;
        while (slot > 0 && (id == 0 || DailyIDUsed(id))) id = Random::global().Range(1, int(dailyOffers.size()));
        shop.daily_offers_left[slot] = 1;
        shop.daily_offers_ids[slot] = id;
        // Recorded at once, so the next slot can't repeat this offer. A sixth entry pushes out the
        // oldest, which leaves five to avoid.
        recent.push_back(id);
        // A loop: a list that came too long from a file could otherwise block every offer.
        while (recent.size() >= maxDailyUsed) recent.erase(recent.begin());
    }
}

bool ShopManager::DailyIDUsed(int id) const {
    // An offer that needs artifacts counts as used while their navigation button is locked, which
    // keeps it out of the draw.
    if (dailyOffers.at(id).NeedsArtifacts() && !DataGame::data->unlockButtons[artifactsButton]) return true;
    return std::ranges::count(DataShop::data->daily_offers_prev, id) > 0;
}

ShopManager::DailySale ShopManager::DailyOnSale(int slot) const {
    const DailyOffer& offer = dailyOffers.at(DataShop::data->daily_offers_ids[slot]);
    // The offer is held by value together with its contents, so a later draw can't alter what the
    // player confirmed.
    return {slot, offer, offer.Contents(), stockDay};
}

void ShopManager::TryBuyDaily(const DailySale& sale) {
    MenuScreen::PauseInput();
    const DataShop& shop = *DataShop::data;
    // Captures a copy of the sale, since a gem or video payment may be answered after the caller's
    // object is gone.
    const auto buy = [this, sale] { BuyDaily(sale); };
    // Slots above 0 cost gems and need stock. Slot 0 tries the free take, then a video: with 0
    // free and 3 videos left, an ad is shown.
    if (sale.slot > 0) {
        if (shop.daily_offers_left[sale.slot] > 0) ChargeGems(sale.offer.price, buy);
    } else if (shop.free_gems_count > 0) {
        buy();
    } else if (shop.ads_gems_count > 0) {
        ChargeVideo(AdsRvTypes::shop_gems, buy);
    } else {
        MenuScreen::Sound(SndInterface::click_locked);
    }
}

void ShopManager::BuyDaily(const DailySale& sale) {
    MenuScreen::Sound(SndInterface::click_select);
    sale.contents.Show(RewardInfo::reward, Guard([this, sale] { ApplyDaily(sale); }));
}

void ShopManager::ApplyDaily(const DailySale& sale) {
    DataShop& shop = *DataShop::data;
    if (sale.stockDay == stockDay) {  // Yesterday's offer takes nothing from today's stock.
        // The take is used up before the grant. If none is left by now, the method ends here with
        // nothing granted or saved.
        if (sale.slot == 0 && !UseTake(shop.free_gems_count, shop.ads_gems_count)) return;
        --shop.daily_offers_left[sale.slot];
    }
    sale.contents.Grant(RewardBundle::Fanfare::soundAndCounter);
    if (sale.offer.type == DailyOfferType::gems) {
        TaskCenterManager::CountOnce(TasksDailies::get_daily_shop_gems);
    } else {
        TaskCenterManager::CountOnce(TasksWeeklies::buy_shop_daily_offers);
    }
    SaveChanges();
}

bool ShopManager::UseTake(int& freeTakes, int& videoTakes) {
    // The reference picks the counter to lower. From 1 free and 3 videos it leaves 0 and 3, the
    // next call 0 and 2; at 0 and 0 it returns false and changes nothing.
    int& takes = freeTakes > 0 ? freeTakes : videoTakes;
    if (takes < 1) return false;
    --takes;
    return true;
}
