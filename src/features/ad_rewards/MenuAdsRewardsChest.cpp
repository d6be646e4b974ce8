/*
 * Links a chest on the bar to its id in `AdsRewardsManager`, which supplies its threshold and
 * state and handles both preview and claim.
 */
#include "features/ad_rewards/MenuAdsRewardsChest.h"

#include "features/ad_rewards/AdsRewardsManager.h"

void MenuAdsRewardsChest::PrepareChest(int chest_id) {
    chestID = chest_id;
    Prepare(AdsRewardsManager::GetUnlockCount(chest_id), AdsRewardsManager::GetAdsChestState(chest_id));
}

void MenuAdsRewardsChest::Preview(Vector3 pos) const {
    AdsRewardsManager::PrepareChestRewards(chestID, pos);
}

void MenuAdsRewardsChest::Claim() const {
    AdsRewardsManager::PrepareChestRewards(chestID);
}
