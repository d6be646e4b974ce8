#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// A small, fast generator (PCG32) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    /// The engine's global generator, seeded when the engine starts. Main thread only.
    static Random& global();

    void Seed(uint64_t seed);
    uint32_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 to 1, both included.
    float Value() { return float(Next() >> 8) / 0xFFFFFF; }
    /// Each axis drawn on its own from -reach to reach.
    Vector3 InBox(Vector3 reach);
    Vector3 InUnitSphere();
    Vector3 Direction();
    Quaternion Rotation();

private:
    uint64_t state = 0;
};
