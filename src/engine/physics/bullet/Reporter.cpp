/*
 * Gathers contacts and trigger crossings as plain records first and runs the components' code
 * later, from `Deliver`. Contacts arrive singly from Bullet's callback, while crossings come from
 * comparing what each trigger holds now with what it held at the last look. The records keep
 * `Ref`s, because a listener may destroy a collider that a later record names.
 */
#include "engine/physics/bullet/Reporter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Actor.h"
#include "engine/physics/bullet/World.h"
#include "engine/scene/Node.h"

namespace Simulation {
namespace {

/// Calls `tell` for the components beside `collider` and beside its body that override `hook`.
template <class Tell>
void TellListeners(Collider& collider, Component::Hook hook, Tell tell) {
    const auto visit = [&](Component& component) {
        if (component.Hears(hook)) tell(component);
    };
    // Held as a `Ref`, since a listener on the collider's node may destroy the body before its own
    // node is visited.
    const Ref<RigidBody> body = collider.body();
    collider.node().ForEachComponent(visit);
    // Without the comparison, a collider on the body's own node would have its listeners told
    // twice.
    if (body && &body->node() != &collider.node()) body->node().ForEachComponent(visit);
}

void TellContact(const Contact& contact) {
    if (!contact.own.running()) return;  // Switched off by an earlier contact of the same step.
    // The node may still be gliding towards the place of the impact.
    if (const RigidBody* body = contact.own.body()) {
        Actor& actor = body->actor();
        if (actor.gliding && !actor.changed) actor.WriteNode(1);
    }
    TellListeners(contact.own, Component::contact, [&](Component& listener) { listener.OnContact(contact); });
}

void TellTrigger(Collider& own, Collider& other) {
    TellListeners(own, Component::trigger, [&](Component& listener) { listener.OnTrigger(other); });
}

Collider& ColliderOf(const Actor& actor, int child) {
    // Bullet gives -1 when the shape has no parts, which becomes a huge `size_t` and so picks the
    // first fixture. Of three fixtures, 2 picks the last. The actor needs at least one.
    return actor.fixtures[size_t(child) < actor.fixtures.size() ? child : 0]->collider;
}

bool Contains(const std::vector<Ref<Collider>>& list, const Collider* collider) {
    return std::ranges::any_of(list, [&](const Ref<Collider>& entry) { return entry.get() == collider; });
}

}  // namespace

Reporter::Reporter() {
    touches.reserve(4096);
}

void Reporter::AddTrigger(Fixture& fixture) {
    triggers.push_back({&fixture});
}

void Reporter::RemoveTrigger(Fixture& fixture) {
    // What was inside is forgotten along with the trigger, so no exit is noted for it.
    std::erase_if(triggers, [&](const Trigger& trigger) { return trigger.fixture == &fixture; });
}

void Reporter::NoteContact(const btPersistentManifold& manifold) {
    const Actor &a = Actor::Of(*manifold.getBody0()), &b = Actor::Of(*manifold.getBody1());
    const btManifoldPoint& point = manifold.getContactPoint(0);
    // The normal points from `b` towards `a`, and the velocity is that of `b` as seen from `a`. If
    // `a` falls at 5 onto a resting `b`, the normal points up and the relative velocity is 5
    // upwards.
    touches.push_back({ColliderOf(a, point.m_index0), ColliderOf(b, point.m_index1),
                       FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                       FromBullet(b.bullet.getLinearVelocity() - a.bullet.getLinearVelocity())});
}

void Reporter::NoteCrossings(const World& world) {
    for (Trigger& trigger : triggers) {
        Collider& collider = trigger.fixture->collider;
        FindInside(world, *trigger.fixture);
        // Had the trigger held p and q and now holds q and r, p is noted as leaving, then r as
        // entering. A collider destroyed meanwhile counts as leaving, with a null `other`.
        for (const Ref<Collider>& other : trigger.inside) {
            if (!other || !Contains(found, other)) crossings.push_back({collider, other, false});
        }
        for (const Ref<Collider>& other : found) {
            if (!Contains(trigger.inside, other)) crossings.push_back({collider, other, true});
        }
        trigger.inside = found;
    }
}

void Reporter::FindInside(const World& world, Fixture& trigger) {
    found.clear();
    // Leaves `found` empty, so whatever was inside is noted as having left.
    if (world.dynamicActors().empty()) return;
    const RigidBody* body = trigger.collider.body();
    const Node& node = trigger.collider.node();
    const LayerMask mask = world.collidesWith(node.layer());
    trigger.SetScale(node.scale());
    const btTransform pose = trigger.NodePose();
    btVector3 min, max;
    trigger.getAabb(pose, min, max);

    // A trigger on a body that is not kinematic can itself be moved into fixed actors, so it looks
    // through all of them; others look only through the dynamic ones.
    for (const Actor* actor : body && !body->isKinematic() ? world.actors() : world.dynamicActors()) {
        if (!mask.Has(actor->layer) || (body && actor->body == body)) continue;
        if (!TestAabbAgainstAabb2(min, max, actor->proxy.m_aabbMin, actor->proxy.m_aabbMax)) continue;
        for (Fixture* other : actor->fixtures) {
            if (trigger.Overlaps(pose, *other, actor->PoseOf(*other))) found.emplace_back(other->collider);
        }
    }
}

void Reporter::Deliver() {
    // A destroyed collider's memory lasts until the frame is over, so the second side can still be told who it met.
    for (const Touch& touch : touches) {
        // Both pointers are taken before anyone is told, as a `Ref` read after the first call
        // might have become null.
        Collider *a = touch.a, *b = touch.b;
        if (!a || !b) continue;
        TellContact({*a, *b, touch.point, touch.normal, touch.relativeVelocity});
        // The second side sees the same impact from the other end, so normal and velocity change
        // sign.
        TellContact({*b, *a, touch.point, -touch.normal, -touch.relativeVelocity});
    }
    touches.clear();

    for (const Crossing& crossing : crossings) {
        Collider *trigger = crossing.trigger, *other = crossing.other;
        if (!trigger || !trigger->running()) continue;
        if (!crossing.entered && trigger->onTriggerExit) trigger->onTriggerExit();
        // Exits stop here: they reach only `onTriggerExit`, which is not told who left and so
        // works for destroyed colliders too. Entries go on to the listeners of both sides.
        if (!crossing.entered || !other) continue;
        TellTrigger(*trigger, *other);
        TellTrigger(*other, *trigger);
    }
    crossings.clear();
}

}  // namespace Simulation
