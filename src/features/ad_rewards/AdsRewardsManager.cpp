/*
 * Works out which video rewards are ready and pays them. States are derived on demand from the
 * saved video counts and a taken flag for each chest and milestone. A claim runs in two halves:
 * `PrepareChestRewards` or `PrepareAdsItem` opens the popup, and the matching `Apply` method,
 * bound to the id, checks again, sets the flag, grants, saves and redraws.
 */
#include "features/ad_rewards/AdsRewardsManager.h"

#include "features/ad_rewards/MenuAdsRewards.h"
#include "features/goals/ChestContents.h"
#include "framework/data/DataAds.h"
#include "framework/data/DataProgress.h"
#include "framework/events/EventsManager.h"
#include "framework/utils/NumberCalculator.h"

namespace {

/// Hours of coins, gems, barrels, designs, and epic, super and fortune keys.
constexpr ChestContents chestContents[ChestBar::chestCount] = {
    {1, 0, 0, 0, 0, 0, 0},   {1, 15, 0, 0, 0, 0, 0},  {2, 15, 0, 10, 0, 0, 0}, {2, 30, 0, 20, 1, 0, 1},
    {3, 20, 0, 15, 0, 0, 0}, {3, 30, 0, 15, 1, 0, 0}, {5, 50, 5, 30, 1, 1, 1},
};

struct Milestone {
    int videos;
    double hours;  ///< Of the first stage's coin income.
    double gems;
    int designs, barrels;
};

// The index is the id under which `ads_rewards_state` is saved, so moving a row would change which
// milestones count as taken.
constexpr Milestone milestones[AdsRewardsManager::adsItemMaxCount] = {
    {15, 3, 50, 15, 15},       {30, 6, 100, 25, 20},      {50, 8, 150, 30, 25},      {75, 10, 200, 35, 30},
    {100, 12, 300, 40, 35},    {125, 14, 400, 45, 40},    {150, 18, 500, 50, 45},    {200, 24, 600, 60, 50},
    {250, 32, 850, 80, 55},    {300, 48, 1000, 100, 60},  {350, 70, 1250, 100, 65},  {400, 100, 1500, 120, 70},
    {450, 125, 1750, 120, 75}, {500, 150, 2000, 140, 80}, {600, 175, 2250, 140, 85}, {700, 200, 2500, 150, 90},
};
// Milestone 0 draws its designs from seed 0, milestone 1 from 256, milestone 2 from 512. The seed
// rests on the id alone, so the row and the claim ask for the same draw.
constexpr int milestoneSeedStep = 256;

void SaveAndRedraw() {
    DataAds::data->Save();
    MenuAdsRewards::Instance->RefreshMenu();
}

}  // namespace

void AdsRewardsManager::OnEnabled() {
    Listen(this, EventName::NewDay, &AdsRewardsManager::NewDayEvent);
}

// Only the daily half starts over; `total_ads` and the milestones' flags stay. The new seed
// changes the chests' draw for the day, and until the next one the tooltip and the popup share it.
void AdsRewardsManager::NewDayEvent() {
    DataAds& saved = *DataAds::data;
    saved.ads_rewards_chest_state.Fill(0);
    saved.total_ads_daily = 0;
    ++saved.ads_seed_dailies;
    SaveAndRedraw();
}

bool AdsRewardsManager::AnyAdsRewardReady() {
    for (int id = 0; id < ChestBar::chestCount; ++id) {
        if (GetAdsChestState(id) == ChestState::ready) return true;
    }
    for (int id = 0; id < adsItemMaxCount; ++id) {
        if (GetAdsItemState(id) == TaskState::ready) return true;
    }
    return false;
}

ChestState AdsRewardsManager::GetAdsChestState(int chest_id) {
    // Chest 2 needs 2 * (2 + 1) = 6 videos: closed at 5, ready at 6, and opened once its flag is
    // set.
    if (DataAds::data->total_ads_daily < GetUnlockCount(chest_id)) return ChestState::closed;
    return DataAds::data->ads_rewards_chest_state[chest_id] == 0 ? ChestState::ready : ChestState::opened;
}

double AdsRewardsManager::GetRewardCoins(int chest_id) {
    // The stage is the one saved for the day, so progress made since then leaves the chests' coins
    // alone. At 1234 coins an hour, chest 3 with its 2 hours gives 2468, cut to 2460.
    const double income = NumberCalculator::CoinsPerHour(DataProgress::data->stage_total_done_of_day);
    return NumberCalculator::FloorTo(chestContents[chest_id].hours * income, 10);
}

RewardBundle AdsRewardsManager::PrepareChestRewardsAction(int chest_id) {
    return chestContents[chest_id].Bundle(GetRewardCoins(chest_id), DataAds::data->ads_seed_dailies);
}

double AdsRewardsManager::GetAdsValue(int id) {
    return milestones[id].videos;
}

TaskState AdsRewardsManager::GetAdsItemState(int id) {
    if (DataAds::data->ads_rewards_state[id] != 0) return TaskState::taken;
    return DataAds::data->total_ads >= milestones[id].videos ? TaskState::ready : TaskState::active;
}

double AdsRewardsManager::GetItemRewardCoins(int id) {
    // Stage 0 whatever the player has reached: at 150 coins an hour, the first milestone's 3 hours
    // give 450, cut to 400.
    return NumberCalculator::FloorTo(milestones[id].hours * NumberCalculator::CoinsPerHour(0), 100);
}

RewardBundle AdsRewardsManager::ItemReward(int id) {
    const Milestone& milestone = milestones[id];
    return RewardBundle()
        .Coins(GetItemRewardCoins(id))
        .Gems(milestone.gems)
        .RandomDesigns(milestone.designs, id * milestoneSeedStep)
        .Barrels(milestone.barrels);
}

void AdsRewardsManager::PrepareChestRewards(int chest_id) {
    if (GetAdsChestState(chest_id) != ChestState::ready) return;
    PrepareChestRewardsAction(chest_id).Claim(RewardInfo::reward, std::bind_front(ApplyChestRewards, chest_id));
}

// Checks no state, so a closed or an opened chest can be previewed as well.
void AdsRewardsManager::PrepareChestRewards(int chest_id, Vector3 pos) {
    PrepareChestRewardsAction(chest_id).ShowTooltip(pos, ChestBar::tooltipOffset);
}

void AdsRewardsManager::ApplyChestRewards(int chest_id, const RewardBundle& shown) {
    if (GetAdsChestState(chest_id) != ChestState::ready) return;  // It lapsed at midnight.
    DataAds::data->ads_rewards_chest_state[chest_id] = 1;
    shown.Grant();
    SaveAndRedraw();
}

void AdsRewardsManager::PrepareAdsItem(int id) {
    if (GetAdsItemState(id) != TaskState::ready) return;
    ItemReward(id).Claim(RewardInfo::reward, std::bind_front(ApplyAdsItemReward, id));
}

void AdsRewardsManager::ApplyAdsItemReward(int id, const RewardBundle& shown) {
    // A second popup for the same milestone finds the flag set and pays nothing.
    if (GetAdsItemState(id) != TaskState::ready) return;
    DataAds::data->ads_rewards_state[id] = 1;
    // Grants the very bundle that was on view instead of working out a new one.
    shown.Grant();
    SaveAndRedraw();
}
