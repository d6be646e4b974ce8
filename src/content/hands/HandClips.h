#pragma once

#include "content/hands/Glove.h"
#include "framework/data/BombType.h"

/// One animation of one hand.
struct HandClip {
    struct Key {
        float seconds;
        HandPose pose;
    };

    /// Eases from key to key; a looping clip also breathes.
    HandPose At(float seconds) const;
    float duration() const { return keys.back().seconds; }

    std::string_view name;
    std::vector<Key> keys;
    float fade;  ///< Seconds in which it takes over from the last pose.
    bool loop = false;
    std::string_view next;
};

/// Every state of that hand.
std::vector<HandClip> HandClipsFor(Glove::Side side);

/// Where a kind leaves the hands: always the same place, so that quick throws fly alike.
HandPose ThrowOriginPose(BombType type);
/// Where the detonator stands while no hand holds it.
HandPose DetonatorRestPose();
