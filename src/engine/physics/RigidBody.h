#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Simulation {
class Actor;
}

enum class ForceMode {
    force,           ///< Acts through the next step, divided by the mass.
    impulse,         ///< At once, divided by the mass.
    velocityChange,  ///< At once, whatever the mass.
};

/// Moves its node by simulation or, while kinematic, follows it. It owns the colliders on its node and below, down to
/// the next body. It is in the world only while it is active, detects collisions and has a solid collider switched on;
/// otherwise it neither moves nor costs anything. Moving the node of a simulated body teleports the body.
class RigidBody : public Component {
public:
    struct Settings {
        float mass = 1;
        float linearDamping = 0;       ///< Share of the speed lost per second.
        float angularDamping = 0.05f;  ///< Share of the spin lost per second.
        bool kinematic = false;
        bool useGravity = true;
        bool detectCollisions = true;
        bool interpolate = false;  ///< The node glides between steps.
        bool continuous = false;   ///< Swept, so that it cannot pass through a wall within one step.
        bool freezeRotation = false;
        float friction = 0.6f;
        float bounciness = 0;  ///< Of two touching bodies, the bouncier one counts.
    };

    static constexpr float maxSpin = 7;  ///< Radians per second.

    RigidBody();
    explicit RigidBody(const Settings& settings);
    ~RigidBody() override;

    const Settings& settings() const { return current; }
    float mass() const { return current.mass; }
    bool isKinematic() const { return current.kinematic; }
    void SetMass(float mass);
    void SetDamping(float linear, float angular);
    /// A kinematic body has no velocity and ignores forces.
    void SetKinematic(bool value);
    void SetUseGravity(bool value);
    void SetDetectCollisions(bool value);
    void SetInterpolate(bool value) { current.interpolate = value; }
    /// Simulated and interpolated, or kinematic and not.
    void SetSimulated(bool value);
    /// Rounds that the solver spends on this body's joints; 0 for the world's own number.
    void SetSolverIterations(int count) { iterations = count; }
    int solverIterations() const { return iterations; }

    Vector3 velocity() const;
    float speed() const { return glm::length(velocity()); }
    Vector3 angularVelocity() const;
    void SetVelocity(Vector3 velocity);
    void SetAngularVelocity(Vector3 radiansPerSecond);
    Vector3 worldCenterOfMass() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::force);
    /// An impulse away from `center` that falls off linearly to nothing at `radius`. `upwardModifier` lowers the
    /// centre for the direction only, so that things are thrown up.
    void AddExplosionImpulse(float impulse, Vector3 center, float radius, float upwardModifier);

    /// Also true for a kinematic body that was put to sleep.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnCreated() override;
    void OnDestroyed() override;

    /// For the physics components only.
    Simulation::Actor& actor() const { return *simulated; }

private:
    void RebindColliders();

    Settings current;
    int iterations = 0;
    std::unique_ptr<Simulation::Actor> simulated;
};
