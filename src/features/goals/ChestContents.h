#pragma once

#include "ui/frame/RewardBundle.h"

/// What one chest of a `ChestBar` holds.
struct ChestContents {
    double hours;  ///< Of coin income.
    double gems;
    int barrels, designs, epicKeys, superKeys, fortuneKeys;

    /// With its hours turned into `coins`; `seed` decides how the design points are split.
    RewardBundle Bundle(double coins, int seed) const {
        return RewardBundle()
            .Coins(coins)
            .Gems(gems)
            .Barrels(barrels)
            .RandomDesigns(designs, seed)
            .Keys(KeyType::epic, epicKeys)
            .Keys(KeyType::super, superKeys)
            .Keys(KeyType::fortune, fortuneKeys);
    }
};
