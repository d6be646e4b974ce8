#pragma once

/// An artifact's rarity.
enum class ArtifactState { common, rare, epic, legendary };

/// What an artifact improves. The number is the artifact's id within its rarity.
enum class ArtifactFamily { attack, radius, double_damage, double_count, double_radius, bigger_rewards, more_bombs };

/// A stack of artifacts of one kind.
struct ArtifactItem {
    int state = 0;  ///< An `ArtifactState`; -1 marks an empty equip slot.
    int id = 0;     ///< An `ArtifactFamily`.
    int count = 0;

    bool empty() const { return state < 0 || id < 0; }
    bool operator==(const ArtifactItem&) const = default;
};
