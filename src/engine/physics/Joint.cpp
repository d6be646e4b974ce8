/*
 * Ties the node's own body to another with a link that exists from the component's creation to its
 * destruction.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Link.h"
#include "engine/physics/bullet/World.h"
#include "engine/scene/Node.h"

Joint::Joint(RigidBody& connected, float swingDegrees, float twistDegrees)
    : connected(connected), swingDegrees(swingDegrees), twistDegrees(twistDegrees) {}

Joint::~Joint() = default;

void Joint::OnCreated() {
    RigidBody* own = node().Get<RigidBody>();
    if (!own || !connected) return;
    link = std::make_unique<Simulation::Link>(*own, *connected, glm::radians(swingDegrees), glm::radians(twistDegrees));
    // Queued changes must reach the simulation first, so that the link is added to bodies in their
    // present poses.
    Physics::Instance->SyncTransforms();
    Physics::Instance->world().AddLink(*link);
}

void Joint::OnDestroyed() {
    // Null if either body was absent at creation.
    if (link) Physics::Instance->world().RemoveLink(*link);
}
