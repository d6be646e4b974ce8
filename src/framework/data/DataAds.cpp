/*
 * Lists the keys of the ad save with their starting values: seven chest flags, 32 milestone flags,
 * and the plain counters at 0.
 */
#include "framework/data/DataAds.h"

#include "framework/data/SaveKeys.h"

void DataAds::ListKeys(SaveKeys& keys) {
    keys(FIELD(ads_rewards_chest_state), Filled(7, 0));
    keys(FIELD(ads_rewards_state), Filled(32, 0));
    keys(FIELD(total_ads_daily), 0);
    keys(FIELD(total_ads), 0);
    keys(FIELD(ads_seed_dailies), 512);
    keys(FIELD(total_fs), 0);
    keys(FIELD(total_fs_daily), 0);
    keys(FIELD(total_ads_prev), 0);
}
