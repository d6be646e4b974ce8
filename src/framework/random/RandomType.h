/*
 * Gives each stream its place in `RandomManager`'s array, so that reseeding or drawing from one
 * leaves the number sequence of the others unchanged.
 */
#pragma once

namespace Quillmere::RandomSystem {

/// The seeded streams.
enum class RandomType {
    lvlGeneration,
    lvlStyle,
    lvlEnemies,
    lvlDrops,
    enemySpeed,
    playerShoot,
    specialBalls,
    drops,
    gameRandom,
    stageDefencePart,
    stageEnmPart,
    stageLootPart,
    progression,
    rewards,
    rewards_random,
    tournaments,
    chain_offers,
};

}  // namespace Quillmere::RandomSystem

using Quillmere::RandomSystem::RandomType;
