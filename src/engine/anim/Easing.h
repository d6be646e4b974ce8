#pragma once

#include "engine/core/Math.h"

/// Each takes a progress, clamps it to 0..1 and bends it.
namespace Ease {

constexpr float In(float t) {
    return Clamp01(t) * Clamp01(t);
}

constexpr float Out(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

constexpr float InOut(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Overshoots by about a tenth and settles.
constexpr float OutBack(float t) {
    const float u = Clamp01(t) - 1;
    return 1 + u * u * (2.7f * u + 1.7f);
}

/// Up to 1 at the middle and back to 0.
inline float Hump(float t) {
    return std::sin(Clamp01(t) * pi);
}

}  // namespace Ease
