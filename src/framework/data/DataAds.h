#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The ads watched, and the rewards claimed for watching them.
class DataAds : public SaveComponent<DataAds> {
public:
    static constexpr const char* _path = "dataAds.es3";

    SavedArray<int> ads_rewards_chest_state;  ///< 1 once claimed today.
    SavedArray<int> ads_rewards_state;        ///< 1 once the milestone is claimed.
    int total_ads_daily = 0;                  ///< Rewarded videos.
    int total_ads = 0;
    int ads_seed_dailies = 0;
    int total_fs = 0;  ///< Interstitials.
    int total_fs_daily = 0;
    int total_ads_prev = 0;  ///< Both kinds, on the previous day.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataAds;
