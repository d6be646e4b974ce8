#pragma once

#include "engine/core/Math.h"
#include "framework/utils/MinMaxPair.h"

class RigidBody;

/// How one kind of bomb leaves the hand.
struct Flight {
    float speed = 0;            ///< Units per second.
    MinMaxPair gravity;         ///< Its own, as a force along y: the body's mass sets how fast it falls.
    float slowestExtra = 0.8f;  ///< The least share of the speed that an extra bomb gets.
    bool spins = true;

    /// Sends `body` off along `aim` from a standstill. Returns the gravity drawn for this throw.
    Vector3 Launch(RigidBody& body, Vector3 aim, bool extra, float power = 1) const;
};

/// The scale of a bomb's model `seconds` after the throw. It is far larger than it seemed in the hand, so that it can
/// still be seen on the building, and grows to that while it moves away.
inline float SwollenScale(float seconds) {
    constexpr float inHand = 0.35f, swellSeconds = 0.45f;
    return Lerp(inHand, 1.f, seconds / swellSeconds);
}
