#pragma once

#include "engine/core/Math.h"

class Collider;

/// Two colliders have begun to touch. The components beside each collider, and beside its body, hear of it once.
struct Contact {
    Collider& own;
    Collider& other;
    Vector3 point;
    Vector3 normal;            ///< Out of `other`.
    Vector3 relativeVelocity;  ///< The other's velocity less our own, just before the impact.
};

struct RayHit {
    Collider* collider = nullptr;  ///< Good until the end of the frame.
    Vector3 point, normal;
    float distance = 0;
};
