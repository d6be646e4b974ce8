#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/chests/ChestState.h"
#include "features/tasks/TaskState.h"

class RewardBundle;

/// Pays for rewarded videos: chests for those watched today, and milestones for all ever watched. The ad rules count.
class AdsRewardsManager : public Component, public SingleInstance<AdsRewardsManager> {
public:
    static constexpr int adsItemMaxCount = 16;

    static bool AnyAdsRewardReady();

    /// The videos today that open a chest.
    static int GetUnlockCount(int chest_id) { return chestCoinsUnlockCount * (chest_id + 1); }
    static ChestState GetAdsChestState(int chest_id);
    /// Hours of income at the stage the day began with, down to a multiple of 10, and at least 10.
    static double GetRewardCoins(int chest_id);
    /// The chest's lines, as its popup and its tooltip show them.
    static RewardBundle PrepareChestRewardsAction(int chest_id);

    /// The videos in all that reach a milestone.
    static double GetAdsValue(int id);
    static TaskState GetAdsItemState(int id);
    /// Hours of the first stage's income, down to a multiple of 100, and at least 100.
    static double GetItemRewardCoins(int id);
    static RewardBundle ItemReward(int id);

    // Each opens the reward popup if the chest or the milestone is ready, and grants when that closes.
    static void PrepareChestRewards(int chest_id);
    /// What the chest holds, in a tooltip above `pos`.
    static void PrepareChestRewards(int chest_id, Vector3 pos);
    static void PrepareAdsItem(int id);

private:
    static constexpr int chestCoinsUnlockCount = 2;

    static void ApplyChestRewards(int chest_id, const RewardBundle& shown);
    static void ApplyAdsItemReward(int id, const RewardBundle& shown);

    void OnEnabled() override;
    void NewDayEvent();
};
