#pragma once

#include "framework/random/RandomStream.h"

#include <vector>

namespace Quillmere::RandomSystem {

/// A run of outcomes with exactly the share of trues asked for: evenly spaced as far as they fit, the rest at random.
class ChanceBag {
public:
    ChanceBag() = default;
    /// Empty for a `percent` of 0 or less. From 1 up its fraction is dropped.
    ChanceBag(float percent, int seed);

    int length() const { return int(outcomes.size()); }
    /// False outside the bag.
    bool At(int position) const { return position >= 0 && position < length() && outcomes[position]; }
    /// Refills the bag from the running stream. Returns a seed for the next time that it is built.
    int Renew();

private:
    static constexpr float smallestPercent = 0.001f;  ///< Bounds the length.

    /// Builds the bag: the trues evenly spaced as far as they fit, the rest at random places.
    void CalculateChance();
    /// A draw from the bag's own stream.
    float GetChanceRandom(float minimum, float maximum) { return stream.Between(minimum, maximum); }

    RandomStream stream;
    std::vector<bool> outcomes;
    int trueCount = 0;
};

}  // namespace Quillmere::RandomSystem

using Quillmere::RandomSystem::ChanceBag;
