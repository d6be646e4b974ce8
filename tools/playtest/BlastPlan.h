#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/data/BombType.h"

/// What a practised eye expects of a blast in the running level: what it hurts, and what comes down with that.
class BlastPlan {
public:
    /// Takes in the level as it stands now.
    BlastPlan();

    /// The damage to expect from a bomb that arrives at `point`.
    double Worth(BombType type, Vector3 point) const;
    /// Counts on a bomb that is on its way there, so that the next is not spent on the same blocks.
    void Expect(BombType type, Vector3 point);

private:
    struct Block {
        Bounds bounds;
        double health = 0;
        double fallsAt = 0;  ///< The health below which it falls.
        double load = 0;     ///< Its share of the health that stands on it; for a barrel, what its blast is worth.
    };
    struct Blast {
        Vector3 center;
        float radius = 0;
        double attack = 0;

        Blast(BombType type, Vector3 point);
        double DamageTo(const Block& block) const;
    };

    void WeighLoads();

    std::vector<Block> blocks;
};
