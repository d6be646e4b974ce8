/*
 * Ties a node's collision shape to whatever carries it in the physics world. `Rebind` settles
 * this: a solid collider is attached to the body found from its node or, without one, to an actor
 * of its own, while a trigger has no actor and is listed with the reporter. Changes of place,
 * layer or ignored partners are passed to the current actor, if there is one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/World.h"
#include "engine/scene/Node.h"

using namespace Simulation;

Collider::Collider(std::shared_ptr<const Hull> hull) : fixture(std::make_unique<Fixture>(*this, std::move(hull))) {}

Collider::~Collider() {
    // Its last actor may still be in the world with this shape.
    Physics::Instance->SyncTransforms();
}

void Collider::Rebind() {
    owningBody = node().GetInParent<RigidBody>();

    Actor* actor = nullptr;
    if (running() && !trigger) {
        if (!owningBody && !scenery) scenery = std::make_unique<Actor>(*this, nullptr);
        actor = owningBody ? &owningBody->actor() : scenery.get();
    }
    // Nothing is touched while the actor stays the same, so `Rebind` may be called repeatedly. The
    // old actor lets go before the new one takes the fixture.
    if (actor != fixture->actor) {
        if (fixture->actor) fixture->actor->Detach(*fixture);
        if (actor) actor->Attach(*fixture);
    }

    const bool list = running() && trigger;
    // Adds or removes the trigger only when its state changes, so it is never listed twice.
    if (std::exchange(listedAsTrigger, list) == list) return;
    Reporter& reporter = Physics::Instance->world().reporter;
    list ? reporter.AddTrigger(*fixture) : reporter.RemoveTrigger(*fixture);
}

void Collider::SetTrigger(bool value) {
    trigger = value;
    if (running()) Rebind();
}

void Collider::OnMoved() {
    if (fixture->actor) fixture->actor->OnMoved();
}

void Collider::OnLayerChanged() {
    if (fixture->actor) fixture->actor->MarkChanged();
}

void Collider::IgnoreCollision(Collider& other) {
    if (Ignores(other)) return;
    // Both sides record the other, so `Ignores` gives the same answer whichever collider is asked.
    for (const auto& [collider, partner] : {std::pair{this, &other}, std::pair{&other, this}}) {
        collider->ignored.emplace_back(partner);
        if (collider->fixture->actor) collider->fixture->actor->MarkChanged();
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<Collider>& entry) { return entry.get() == &other; });
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    // A temporary fixture takes the node's present scale, which leaves the attached one untouched.
    Fixture scaled{fixture->collider, fixture->hull};
    scaled.SetScale(node().scale());
    return scaled.ClosestPoint(scaled.NodePose(), point);
}

Bounds Collider::bounds() const {
    Fixture scaled{fixture->collider, fixture->hull};
    scaled.SetScale(node().scale());
    btVector3 min, max;
    // The box is aligned to the world's axes, so it changes as the node turns.
    scaled.getAabb(scaled.NodePose(), min, max);
    return {FromBullet(min), FromBullet(max)};
}
