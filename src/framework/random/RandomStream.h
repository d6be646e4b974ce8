#pragma once

#include "engine/core/Random.h"

namespace Quillmere::RandomSystem {

/// The same seed always gives the same numbers.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(int seed) : generator(uint32_t(seed)) {}

    /// From 0 up to but not including 1.
    double Next() { return generator.Next() * 0x1p-32; }
    /// Rounding to a float can give `maximum` itself.
    float Between(float minimum, float maximum) { return float(Next() * (maximum - minimum) + minimum); }

private:
    Random generator{0};
};

}  // namespace Quillmere::RandomSystem

using Quillmere::RandomSystem::RandomStream;
