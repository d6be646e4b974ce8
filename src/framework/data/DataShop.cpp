/*
 * Lists the shop's keys: packs bought, free and video takes left, case keys, the day's offers and
 * the loot case counters. The daily takes draw their limits from `ShopManager`, so a change to its
 * allowances reaches the save's limits too.
 */
#include "framework/data/DataShop.h"

#include "economy/shop/ShopManager.h"
#include "framework/data/SaveKeys.h"

namespace {

/// Far more keys than years of play bring: each opens a case, one at a time.
constexpr Limits keyCounts{0, 999};

}  // namespace

void DataShop::ListKeys(SaveKeys& keys) {
    keys(FIELD(stage_packs_purchased), Filled(16, 0));
    keys(FIELD(gems_packs_purchased), Filled(6, false));
    keys(FIELD(free_coins_count), 1, Limits::Daily(ShopManager::freeTakesPerDay));
    keys(FIELD(free_gems_count), 1, Limits::Daily(ShopManager::freeTakesPerDay));
    keys(FIELD(ads_coins_count), 1, Limits::Daily(ShopManager::videoTakesPerDay));
    keys(FIELD(ads_gems_count), 2, Limits::Daily(ShopManager::videoTakesPerDay));
    keys(FIELD(ads_simple_case_count), 1, Limits::Daily(ShopManager::caseVideosPerDay));
    keys(FIELD(ads_epic_case_count), 1, Limits::Daily(ShopManager::caseVideosPerDay));
    keys(FIELD(keys_simple_case), 0, keyCounts);
    keys(FIELD(keys_epic_case), 0, keyCounts);
    keys(FIELD(keys_super_case), 0, keyCounts);
    keys(FIELD(daily_offers_left), Filled(32, 1), Limits::signedCount);
    // All six places start at -1, which stands for no offer, so the lower limit must admit it.
    keys(FIELD(daily_offers_ids), Filled(6, -1), {-1, dailyOfferCount - 1});
    // Starts empty and has no -1: each entry has to be the index of a real offer.
    keys(FIELD(daily_offers_prev), {}, Limits::Index(dailyOfferCount));
    keys(FIELD(daily_design_type), BombType::gen);
    keys(FIELD(daily_design_big_type), BombType::barrel);
    // One common artifact of the attack family; the rare one below is of the radius family.
    keys(FIELD(daily_artifact_common), {0, 0, 1});
    keys(FIELD(daily_artifact_rare), {1, 1, 1});
    keys(FIELD(lootCaseOpened), 0);
    keys(FIELD(lootCaseEpicEquip), 10, Limits::signedCount);
    keys(FIELD(lootCaseSuperEquip), 10, Limits::signedCount);
    keys(FIELD(lootCaseSuperSEquip), 50, Limits::signedCount);
}
