/*
 * Holds two bodies together with a cone-twist constraint that is built and torn down as their
 * states change. `Refresh` can be called again and again, since it leaves a standing constraint
 * alone. `Release` ends it, and a later `Refresh` can build a new one.
 */
#include "engine/physics/bullet/Link.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Actor.h"
#include "engine/scene/Node.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

namespace Simulation {
namespace {

btTransform NodePose(const RigidBody& body) {
    return ToBullet(body.node().position(), body.node().rotation());
}

/// The body's node as seen from its centre of mass.
btTransform NodeFromCenter(const RigidBody& body) {
    return ToBullet(body.actor().NodeCenter(), body.node().rotation()).inverseTimes(NodePose(body));
}

}  // namespace

// `inParent` is taken once, so a constraint built later still aims for this pose, however the
// bodies have moved since.
Link::Link(RigidBody& child, RigidBody& parent, float swing, float twist)
    : child(child), parent(parent), inParent(NodePose(parent).inverseTimes(NodePose(child))), swing(swing),
      twist(twist) {}

void Link::Refresh(btDynamicsWorld& world) {
    const bool holds = child && parent && child->actor().inWorld() && parent->actor().inWorld() &&
                       (child->actor().isDynamic() || parent->actor().isDynamic());
    if (!holds) return Release(world);
    if (constraint) return;

    const btTransform twistAboutY = ToBullet({}, AngleAxis(90, Axis::forward));  // Bullet's twists about x.
    constraint.emplace(parent->actor().bullet, child->actor().bullet, NodeFromCenter(*parent) * inParent * twistAboutY,
                       NodeFromCenter(*child) * twistAboutY);
    constraint->setLimit(swing, swing, twist);
    if (const int iterations = std::max(child->solverIterations(), parent->solverIterations())) {
        constraint->setOverrideNumSolverIterations(iterations);
    }
    // `true` keeps the two linked bodies from colliding with each other.
    world.addConstraint(&*constraint, true);
}

void Link::Release(btDynamicsWorld& world) {
    // The world holds a plain pointer into the optional, so it must let go before `reset` destroys
    // the constraint.
    if (constraint) world.removeConstraint(&*constraint);
    constraint.reset();
}

}  // namespace Simulation
