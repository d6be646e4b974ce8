#pragma once

#include "economy/upgrades/DesignReward.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

#include <span>

/// Sells bomb upgrades for coins and design points, and decides which kinds a grant of design points goes to.
class UpgradesManager : public Component, public SingleInstance<UpgradesManager> {
public:
    /// Barrels can always be upgraded, the bonus bomb never.
    static bool GetBombUnlockStatus(BombType type);
    static int MaxUpgradeLvl();
    /// The prices of the step from `lvl` to the next level.
    static double GetUpgradeCoins(int lvl);
    static double GetUpgradeDesigns(int lvl);
    /// Whether there is a next level and the player can pay for it. The unlock is not looked at.
    static bool CanAffordUpgrade(BombType type);
    /// Buys one level and saves; nothing happens unless the kind is unlocked and affordable.
    static void UpgradeBomb(BombType type);

    /// Splits a grant among up to three unlocked kinds, always with the one that is shortest of points, and prefers
    /// for that a kind of the current level. A `forceSeed` of 0 or more first reseeds the rewards stream.
    static std::vector<DesignReward> GetRandomDesignType(double designCount, int forceSeed);
    /// The same for a level with stacks of `levelKinds`.
    static std::vector<DesignReward> SplitDesigns(double designCount, int forceSeed,
                                                  std::span<const BombType> levelKinds);

    static Sprite SprDesigns(BombType type) { return Sprite::Named("design" + std::to_string(int(type))); }

private:
    void OnPurchaseLvlUpSuccess(bool result);
    static void FinishLvlUP();

    BombType bombID{};          ///< The kind whose level-up is being paid for.
    int lvlUpSuccessCount = 0;  ///< Of its two charges.
};
