#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/random/ChanceBag.h"
#include "framework/random/ChanceType.h"
#include "framework/random/RandomType.h"

namespace Quillmere::RandomSystem {

/// Randomness that can be repeated: streams that a caller reseeds so that a preview and its grant agree, and bags that
/// meet a percentage exactly. Every stream starts with the seed 0.
class RandomManager : public Component, public SingleInstance<RandomManager, SecondInstance::replaces> {
public:
    static void InitRandom(RandomType rndType, int seed) { stream(rndType) = RandomStream(seed); }
    static float GetRandom(RandomType rndType, float minimum, float maximum);
    static double GetRandom(RandomType rndType, double minimum, double maximum);
    /// Below `maximum`.
    static int GetRandom(RandomType rndType, int minimum, int maximum);

    /// Builds the bag from its saved seed and keeps its saved position. At 0 percent every draw is false.
    static void InitChance(ChanceType chnType, float chance_percent);
    /// The bag's next outcome. The position moves in `DataRandom`, which is not saved here.
    static bool GetChance(ChanceType chnType);
    /// The outcome at position `id`, without drawing it.
    static bool GetChanceSpecific(ChanceType chnType, int id) { return bag(chnType).At(id); }

private:
    static RandomStream& stream(RandomType type) { return Instance->randoms[size_t(type)]; }
    static ChanceBag& bag(ChanceType type) { return Instance->chances[size_t(type)]; }

    std::array<RandomStream, enumCount<RandomType>> randoms;
    std::array<ChanceBag, enumCount<ChanceType>> chances;
};

}  // namespace Quillmere::RandomSystem

using Quillmere::RandomSystem::RandomManager;
