#pragma once

#include "engine/core/Math.h"
#include "framework/data/BombType.h"

class Node;

/// A pooled bomb of any kind.
class IBomb {
public:
    virtual ~IBomb() = default;

    /// Launches it from `pos` along the aim `targetPos`, which need not be a unit vector. `multiply` marks an extra
    /// bomb.
    virtual void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) = 0;
    virtual void ExplodeBomb() = 0;
    /// Back to the hidden resting state, with radius and attack worked out afresh.
    virtual void ResetBomb() = 0;
    /// The surface that it sticks to has gone.
    virtual void DropBomb() = 0;
    /// Grows or shrinks the bomb and its power.
    virtual void ApplyScale(float value) = 0;
    virtual Vector3 BombPosition() const = 0;
    virtual Vector3 BombVelocity() const = 0;
    virtual ::BombType BombType() const = 0;
    virtual Node& BombObject() const = 0;
};
