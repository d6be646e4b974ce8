#pragma once

#include "engine/draw/Sprite.h"
#include "framework/data/ArtifactItem.h"

#include <string>

/// One line of a reward: what a card shows and what a grant adds. `RewardBundle` makes them.
struct Reward {
    enum class Kind {
        currency,       ///< `id` is a `GameCurrencyType`.
        design,         ///< `id` is a `BombType`.
        random_design,  ///< Not yet split over the bomb kinds.
        barrel,
        key,              ///< `id` is a `KeyType`.
        task_coins,       ///< `id` is a `TaskCoinType`.
        artifact,         ///< `id` is its family.
        random_artifact,  ///< Only its rarity is known yet.
        no_ads,
        reward_double,
    };

    Kind kind = Kind::currency;
    int id = 0;
    double amount = 0;
    ArtifactState state = ArtifactState::common;  ///< Of an artifact.
    int seed = -1;                                ///< For a random one's draw; -1 goes on with the stream as it is.

    ArtifactItem artifact() const;
    Sprite icon() const;
    /// The colour of its card.
    ArtifactState rarity() const;
    /// Such as "x250"; empty for the no-ads and doubling cards, and for an artifact of no stated count.
    std::string label() const;

    bool operator==(const Reward&) const = default;
};
