#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/bullet/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

class Component;
class RigidBody;

namespace Simulation {

class World;

/// The simulation's side of a body, or of a collider without one. The components only note what changed; the world
/// brings all actors up to date together, before its next step or query.
class Actor {
public:
    /// `body` is null for fixed scenery.
    Actor(Component& owner, RigidBody* body);
    ~Actor();

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }
    static Actor& Of(const btBroadphaseProxy& proxy) { return Of(*static_cast<btRigidBody*>(proxy.m_clientObject)); }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    /// Asks for an update by the world.
    void MarkChanged();
    /// The node of one of its colliders has moved.
    void OnMoved();

    bool inWorld() const { return worldIndex >= 0; }
    bool isDynamic() const { return dynamicIndex >= 0; }
    bool isAwake() const { return isDynamic() && bullet.isActive(); }
    bool wantsWorld() const;
    bool wantsDynamic() const;
    bool Ignores(const Actor& other) const;
    btTransform PoseOf(const Fixture& fixture) const { return bullet.getWorldTransform() * fixture.offset; }
    /// Where the node, as it is drawn, puts the centre of mass.
    Vector3 NodeCenter() const;

    /// Takes shape, mass, layer and pose from the components. The pose of a body that goes on being simulated is
    /// taken only if somebody else moved its node.
    void Refresh(bool wasDynamic);
    void RefreshBox();
    void Wake();

    /// Gravity, forces and damping for one step.
    void Accelerate(Vector3 gravity);
    void CapSpin();
    /// Counts the time that it has been slow, and lets it fall asleep, or keeps it awake, as Bullet's world would.
    void Settle();
    Vector3 lastPosition() const { return after.position; }
    /// Notes the pose that a step has reached.
    void RecordPose();
    /// Puts the node `blend` of the way from the pose before the last step to the pose after it.
    void WriteNode(float blend);
    /// Its node stands right under the scene with nothing below it, so that writing it moves no other node, and other
    /// threads may write others meanwhile.
    bool standsAlone() const;

    Component& owner;
    RigidBody* const body;
    btRigidBody bullet;
    btBroadphaseProxy proxy;
    std::vector<Fixture*> fixtures;  ///< Of its solid colliders that are on.
    Vector3 force, torque;           ///< For the next step.
    int layer = 0;                   ///< Of its first collider: it decides what the whole body collides with.
    LayerMask layers;                ///< Of all its colliders, for queries.
    int worldIndex = -1, dynamicIndex = -1;
    bool changed = false;
    bool reshaped = false;   ///< Its contacts are stale.
    bool disturbed = false;  ///< It left or jumped, so what sleeps against it must wake.
    bool gliding = false;    ///< Its node is not yet where the body is.
    bool hasIgnores = false;
    bool frozenAsleep = false;  ///< Put to sleep by hand, which lasts while it is kinematic.

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void RefreshShape();
    void RefreshMass();

    World& world;
    std::unique_ptr<btCompoundShape> compound;
    Vector3 center;             ///< Of mass, from the node, along the node's axes, in world units.
    Pose before, after, drawn;  ///< Of the centre of mass.
};

}  // namespace Simulation
