/*
 * Holds a body's settings and passes calls on to its `Actor`, which wraps the Bullet body. Changes
 * of mass, kinematic state and collision detection are queued with `MarkChanged`, while velocities
 * are written to Bullet at once. Lasting forces add up in the actor until `Accelerate` spends
 * them; the instant modes end in the velocity setters and share their checks and waking.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Actor.h"
#include "engine/scene/Node.h"

using namespace Simulation;

namespace {

// Keeps divisions by the mass finite. Bullet would also take a mass of 0 to mean a static body.
constexpr float leastMass = 1e-3f;
/// An explosion strikes this far from the centre of mass towards the nearest point, which sets things tumbling.
constexpr float blastLeverage = 0.5f;

}  // namespace

RigidBody::RigidBody() : RigidBody(Settings{}) {}

RigidBody::RigidBody(const Settings& settings) : current(settings), simulated(std::make_unique<Actor>(*this, this)) {
    current.mass = std::max(current.mass, leastMass);
}

RigidBody::~RigidBody() = default;

void RigidBody::OnCreated() {
    RebindColliders();
}

void RigidBody::OnDestroyed() {
    RebindColliders();
}

void RigidBody::RebindColliders() {
    // Inactive nodes are searched too, so that their colliders do not keep an outdated body.
    for (Collider* collider : node().GetAllInChildren<Collider>(Inactive::include)) collider->Rebind();
}

void RigidBody::SetMass(float mass) {
    current.mass = std::max(mass, leastMass);
    simulated->MarkChanged();
}

void RigidBody::SetDamping(float linear, float angular) {
    // `Actor::Accelerate` reads the damping afresh, so nothing needs to be queued.
    current.linearDamping = linear;
    current.angularDamping = angular;
}

void RigidBody::SetKinematic(bool value) {
    // Setting the same value again must not wipe out the velocity.
    if (std::exchange(current.kinematic, value) == value) return;
    simulated->bullet.setLinearVelocity({0, 0, 0});
    simulated->bullet.setAngularVelocity({0, 0, 0});
    // Unspent forces are dropped, or they could act once the body is simulated again.
    simulated->force = simulated->torque = {};
    simulated->MarkChanged();
    // Clears `frozenAsleep` now. If the actor has yet to become dynamic, `Actor::Refresh`
    // activates it when it does.
    if (!value) WakeUp();
}

void RigidBody::SetUseGravity(bool value) {
    // A sleeping body would not respond to the change until something else woke it.
    if (std::exchange(current.useGravity, value) != value) WakeUp();
}

void RigidBody::SetDetectCollisions(bool value) {
    if (std::exchange(current.detectCollisions, value) != value) simulated->MarkChanged();
}

void RigidBody::SetSimulated(bool value) {
    SetKinematic(!value);
    SetInterpolate(value);
}

Vector3 RigidBody::velocity() const {
    return FromBullet(simulated->bullet.getLinearVelocity());
}

Vector3 RigidBody::angularVelocity() const {
    return FromBullet(simulated->bullet.getAngularVelocity());
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (current.kinematic) return;
    simulated->bullet.setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 radiansPerSecond) {
    // Frozen rotation rests on zero inertia in Bullet, which stops torques but not a spin written
    // directly, so that is refused here.
    if (current.kinematic || current.freezeRotation) return;
    simulated->bullet.setAngularVelocity(ToBullet(radiansPerSecond));
    simulated->CapSpin();
    WakeUp();
}

Vector3 RigidBody::worldCenterOfMass() const {
    // Follows the node, so a move counts even before the simulation has heard of it.
    return simulated->NodeCenter();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    // At mass 2, a push of 10 adds 5 to the speed as an impulse and 10 as a velocity change.
    if (mode != ForceMode::force) return SetVelocity(velocity() + force / (mode == ForceMode::impulse ? mass() : 1));
    if (current.kinematic || !simulated->wantsWorld()) return;
    simulated->force += force;
    // Not woken afresh each step, or a body under a steady force could never come to rest.
    if (IsSleeping()) WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (mode == ForceMode::velocityChange) return SetAngularVelocity(angularVelocity() + torque);
    if (current.kinematic || !simulated->wantsWorld()) return;
    // The inertia tensor used below must match the latest shape, mass and pose.
    Physics::Instance->SyncTransforms();
    if (mode == ForceMode::force) {
        simulated->torque += torque;
        // Waking also restarts Bullet's sleep timer, so a torque applied every step keeps the body
        // awake, unlike a steady force.
        return WakeUp();
    }
    SetAngularVelocity(angularVelocity() + FromBullet(simulated->bullet.getInvInertiaTensorWorld() * ToBullet(torque)));
}

void RigidBody::AddExplosionImpulse(float impulse, Vector3 center, float radius, float upwardModifier) {
    // `wantsWorld` also guarantees the first fixture that is read below.
    if (current.kinematic || !simulated->wantsWorld()) return;
    Physics::Instance->SyncTransforms();

    // The nearest point of the box around the first collider is close enough, and far cheaper than the true one.
    const Fixture& fixture = *simulated->fixtures[0];
    const btTransform pose = simulated->PoseOf(fixture);
    // In the shape's own axes, clamping to the half sizes gives the nearest point of the box. A
    // centre inside the box stays where it is, which makes the distance 0 and the strength full.
    const Vector3 inBox =
        glm::clamp(FromBullet(pose.invXform(ToBullet(center))), -fixture.halfSize(), fixture.halfSize());
    const Vector3 nearest = FromBullet(pose * ToBullet(inBox));
    // At radius 10 and distance 4 the strength is 0.6 of the impulse; from the radius outwards
    // nothing is left.
    const float strength = impulse * (1 - InverseLerp(0, radius, glm::distance(nearest, center)));
    if (strength <= 0) return;

    const Vector3 middle = FromBullet(simulated->bullet.getCenterOfMassPosition());
    // The lift bends the direction only, as the strength is already settled. A body 3 to the side
    // with a modifier of 4 is pushed along 0.6 sideways and 0.8 up.
    const Vector3 push = Normalized(middle - center + Axis::up * upwardModifier) * strength;
    AddForce(push, ForceMode::impulse);
    AddTorque(glm::cross((nearest - middle) * blastLeverage, push), ForceMode::impulse);
}

bool RigidBody::IsSleeping() const {
    // `Actor::Refresh` parks these in Bullet's sleeping state whether or not anyone called
    // `Sleep`, so Bullet's state cannot answer for them.
    if (current.kinematic || !simulated->isDynamic()) return simulated->frozenAsleep;
    return !simulated->bullet.isActive();
}

void RigidBody::Sleep() {
    // Otherwise the body would take up its old motion again on waking.
    simulated->bullet.setLinearVelocity({0, 0, 0});
    simulated->bullet.setAngularVelocity({0, 0, 0});
    simulated->bullet.forceActivationState(ISLAND_SLEEPING);
    simulated->frozenAsleep = true;
}

void RigidBody::WakeUp() {
    simulated->Wake();
}
