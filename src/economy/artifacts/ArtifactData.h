#pragma once

#include "engine/core/Enum.h"
#include "engine/draw/Sprite.h"
#include "framework/data/ArtifactItem.h"

/// Four tiers for each `ArtifactFamily`. The numbers in the names are not the values.
enum class ArtifactSkills {
    // clang-format off
    attack_5, attack_10, attack_15, attack_20,
    exp_radius_5, exp_radius_10, exp_radius_15, exp_radius_20,
    chance_2x_damage_3, chance_2x_damage_5, chance_2x_damage_7, chance_2x_damage_10,
    chance_2x_count_3, chance_2x_count_5, chance_2x_count_7, chance_2x_count_10,
    chance_2x_exp_radius_3, chance_2x_exp_radius_5, chance_2x_exp_radius_7, chance_2x_exp_radius_10,
    bigger_rewards_15, bigger_rewards_25, bigger_rewards_35, bigger_rewards_50,
    more_bombs_10, more_bombs_20, more_bombs_30, more_bombs_50,
    // clang-format on
};

/// The artifacts that exist: every family at every rarity, the tier rising with the rarity.
struct ArtifactData {
    static constexpr int rarities = enumCount<ArtifactState>;
    static constexpr int idsPerRarity = enumCount<ArtifactFamily>;

    /// Fractions, by family and tier.
    static constexpr float skillValues[idsPerRarity][rarities] = {
        {0.05f, 0.10f, 0.15f, 0.20f},  // attack
        {0.07f, 0.10f, 0.15f, 0.20f},  // radius
        {0.08f, 0.10f, 0.13f, 0.15f},  // double_damage
        {0.07f, 0.09f, 0.12f, 0.14f},  // double_count
        {0.06f, 0.09f, 0.12f, 0.16f},  // double_radius
        {0.15f, 0.25f, 0.35f, 0.50f},  // bigger_rewards
        {0.10f, 0.20f, 0.30f, 0.50f},  // more_bombs
    };

    static constexpr ArtifactSkills skill(int state, int id) { return ArtifactSkills(id * rarities + state); }
    static Sprite spr_icon(int id) { return Sprite::Named("artifact" + std::to_string(id)); }
};
