#pragma once

#include "engine/core/Math.h"
#include "features/tasks/TaskCoinType.h"
#include "framework/data/BombType.h"
#include "framework/data/GameCurrencyType.h"
#include "framework/data/KeyType.h"
#include "ui/frame/Reward.h"
#include "ui/frame/RewardInfo.h"

#include <functional>
#include <vector>

class Node;

/// Everything that one chest, pack, day or offer gives. The same value is previewed, shown and granted, so the three
/// cannot disagree.
class RewardBundle {
public:
    // Each adds a line, unless its amount is 0 or less.
    RewardBundle& Currency(GameCurrencyType type, double amount);
    RewardBundle& Coins(double amount) { return Currency(GameCurrencyType::coins, amount); }
    RewardBundle& Gems(double amount) { return Currency(GameCurrencyType::gems, amount); }
    RewardBundle& Exp(double amount) { return Currency(GameCurrencyType::exp, amount); }
    RewardBundle& Skipits(double amount) { return Currency(GameCurrencyType::skipits, amount); }
    RewardBundle& Barrels(double amount);
    RewardBundle& Keys(KeyType type, double amount);
    RewardBundle& TaskCoins(TaskCoinType type, double amount);
    RewardBundle& Design(BombType type, double amount);
    /// Design points that `Drawn` splits over the bomb kinds.
    RewardBundle& RandomDesigns(double amount, int seed);
    RewardBundle& Artifact(const ArtifactItem& item);
    /// A stack of one artifact, which `Drawn` picks.
    RewardBundle& RandomArtifact(ArtifactState state, int count, int seed);
    // These two are only shown: the offer that sells them grants them.
    RewardBundle& NoAds();
    RewardBundle& DoubleReward();
    RewardBundle& Add(const RewardBundle& other);

    double AmountOf(GameCurrencyType type) const;
    /// The same with every random line decided, in order.
    RewardBundle Drawn() const;

    /// Replaces the cards under `layout` with these. Nothing else is touched.
    void Preview(Node& layout) const;
    /// In a bubble over a point on the screen; `offset` is in canvas units.
    void ShowTooltip(Vector3 pos, Vector3 offset) const;
    /// In the reward popup, under `icon` if there is one. Grants nothing.
    void Show(RewardInfo heading, std::function<void()> onClose = {}, Sprite icon = {}) const;
    /// Draws and shows it. When the popup closes, `take` gets what was shown, once: it marks the claim and grants.
    void Claim(RewardInfo heading, std::function<void(const RewardBundle& shown)> take, Sprite icon = {}) const;

    /// How the counters and the ear learn of a grant.
    enum class Fanfare { none, sound, soundAndCounter };
    /// Gives the player every line, drawing what is still random, and saves the files that it changed.
    void Grant(Fanfare fanfare = Fanfare::sound) const;

    std::vector<Reward> lines;

private:
    RewardBundle& Line(Reward line);
};
