#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// What has been claimed of the daily rewards, the patrol, the reward packs and the progress rewards.
class DataRewards : public SaveComponent<DataRewards> {
public:
    static constexpr const char* _path = "dataRewards.es3";

    std::vector<int> daily_chests_days;  ///< The active days whose chests are still shut.
    SavedArray<bool> daily_rewards;      ///< Claimed this week, from Monday.
    int patrol_quick_remaining = 0;
    int patrol_quick_ad_remaining = 0;
    SavedGrid<int> reward_packs_state;  ///< Daily, weekly, monthly: 0 locked, 1 ready, 2 taken.
    int reward_packs_seed = 0;
    SavedGrid<int> progress_rewards_state;  ///< By path, then step: 0 locked, 1 open, 2 taken.
    double expNewUserLvl = 0;               ///< What the next player level costs.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataRewards;
