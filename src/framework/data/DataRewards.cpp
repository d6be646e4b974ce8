/*
 * Lists the keys of the claimed rewards.
 */
#include "framework/data/DataRewards.h"

#include "features/patrol/PatrolRewardsManager.h"
#include "framework/data/SaveKeys.h"

void DataRewards::ListKeys(SaveKeys& keys) {
    keys(FIELD(daily_chests_days), {});
    keys(FIELD(daily_rewards), Filled(7, false));
    keys(FIELD(patrol_quick_remaining), 3, Limits::Daily(PatrolRewardsManager::patrolQuickCount));
    keys(FIELD(patrol_quick_ad_remaining), 1, Limits::Daily(PatrolRewardsManager::patrolQuickAdCount));
    // In each of the three rows the first of 16 packs starts ready and the rest locked.
    keys(FIELD(reward_packs_state), Filled(3, Filled(16, 0).With(0, 1)));
    keys(FIELD(reward_packs_seed), 32);
    // Path 0 starts with all 20 steps open, the other two paths with all locked.
    keys(FIELD(progress_rewards_state), Filled(3, Filled(20, 0)).With(0, Filled(20, 1)));
    keys(FIELD(expNewUserLvl), 400, {100, 1e9});
}
