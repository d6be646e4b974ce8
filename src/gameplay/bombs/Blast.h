#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

class Collider;

/// The sphere of one explosion. Make it on the stack: a blast that breaks a barrel sets off another inside itself, so
/// each needs a query buffer of its own.
class Blast {
public:
    static constexpr size_t maxColliders = 2048;

    /// A moving body takes its speed squared off the force, so that flying debris is not sped up without end.
    struct Shove {
        float force = 0;
        float upwardModifier = 3;
        bool sharedBudget = false;  ///< What one body takes off is also lost to those after it.
        bool kinematic = false;     ///< Charges kinematic bodies too; they are not moved.
    };

    /// It reaches at most `capacity` colliders with each query.
    Blast(Vector3 center, float radius, size_t capacity) : center(center), radius(radius), capacity(capacity) {}

    /// `attack` at the centre, falling linearly to nothing at the rim; once for each collider.
    void Damage(double attack, bool showDamage);
    /// Call it after `Damage`, so that it finds what that has loosened.
    void Push(Shove shove);
    /// Good until the next call on this blast.
    std::span<Collider*> Overlap(LayerMask mask);

private:
    Vector3 center;
    float radius;
    size_t capacity;
    std::array<Collider*, maxColliders> colliders;
};
