#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/chests/ChestStageType.h"

class RewardBundle;

/// An endless track of chests, each opened by a few won levels. Chests are numbered from 0, and a negative number
/// stands for the next one.
class ChestStageManager : public Component, public SingleInstance<ChestStageManager> {
public:
    /// The wins that a chest needs, by `ChestStageType`.
    static constexpr int chestLvlCount[] = {3, 5, 7};

    static ChestStageType GetChestStageType(int n);
    static int GetChestStageLvlUnlockCount() { return chestLvlCount[int(GetChestStageType(-1))]; }
    static bool ChestAvailableToOpen();

    static RewardBundle ChestReward(int n);
    /// Grants the next chest and moves the track on. Wins beyond its need are lost.
    static void ApplyChestRewards(const RewardBundle& shown);

private:
    static constexpr double coinHours = 5;
    static constexpr int barrelReward = 5;

    static double GetRewardCoins(int n);
    static int GetRewardDesigns(int n);
};
