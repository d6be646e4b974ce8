/*
 * Derives every draw from `Next`, which steps the state once, so equal seeds and an equal order of
 * calls give equal numbers.
 */
#include "engine/core/Random.h"

#include <bit>

Random& Random::global() {
    static Random instance;
    return instance;
}

void Random::Seed(uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = state;
    state = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(uint32_t(((old >> 18) ^ old) >> 27), int(old >> 59));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Scales 32 random bits to the span: for 0 to 10, a draw of 2^31 gives 5. In 64 bits even the
    // widest span fits.
    return int(min + int64_t(Next() * uint64_t(int64_t(max) - min) >> 32));
}

Vector3 Random::InBox(Vector3 reach) {
    return reach * Vector3{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
}

Vector3 Random::InUnitSphere() {
    const Vector3 direction = Direction();
    // The cube root spreads points evenly by volume; without it they would crowd the centre.
    return direction * std::cbrt(Value());
}

Vector3 Random::Direction() {
    const float y = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * pi), radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Quaternion Random::Rotation() {
    // Drawn in its own statement, since the order in which arguments are evaluated may differ
    // between compilers.
    const Vector3 axis = Direction();
    return AngleAxis(Range(0.0f, 360.0f), axis);
}
