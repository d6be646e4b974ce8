#pragma once

#include <optional>

class RewardBundle;

enum class ProgressRewardState {
    locked,  ///< Its path has not been bought.
    ready,
    inactive,  ///< The player's level is too low.
    taken,
};

/// Gems for player levels, along one free path and two that are bought. A `type` is a path, an `id` a step on it.
class ProgressRewardsManager {
public:
    static constexpr int pathCount = 3, rewardCount = 20;
    static constexpr int lvlStep = 5;  ///< Player levels from one step to the next.

    static int GetGemsValue(int type, int id);
    static int GetUnlockLvl(int reward_id) { return lvlStep * (reward_id + 1); }
    /// How many steps the player's level has reached.
    static int ReachedSteps();
    static bool IsPathOpen(int type);
    static ProgressRewardState GetRewardItemState(int type, int id);
    /// The lowest step that is in `state` on any of the first `paths` paths.
    static std::optional<int> FirstStep(ProgressRewardState state, int paths = pathCount);
    static bool AnyItemReady() { return FirstStep(ProgressRewardState::ready).has_value(); }

    /// Shows a ready step's gems, and pays them when the popup closes.
    static void PrepareProgressReward(int type, int id);
    static void PurchaseUnlockProgressPath(int path_id);

private:
    static void ApplyProgressItemReward(int type, int id, const RewardBundle& shown);
    static void PurchaseUnlockPathCallBack(bool bought);
};
