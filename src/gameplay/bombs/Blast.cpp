/*
 * Finds the colliders within a sphere and damages or pushes what they belong to. Damage and Push
 * each run a fresh query into the same buffer, so the second sees what the first has changed.
 */
#include "gameplay/bombs/Blast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/IDamageable.h"
#include "gameplay/level/Layers.h"

std::span<Collider*> Blast::Overlap(LayerMask mask) {
    // `capacity` must not exceed maxColliders, or the span would reach past the array.
    return Physics::Instance->OverlapSphere(center, radius, mask, std::span(colliders).first(capacity));
}

void Blast::Damage(double attack, bool showDamage) {
    for (Collider* collider : Overlap(Layers::maskDamage)) {
        auto* target = collider->node().GetInParent<IDamageable>();
        if (!target) continue;
        const float distance = glm::distance(center, collider->ClosestPoint(center));
        // At 15 from the centre with a radius of 30, half the attack is left.
        target->Damage(attack * (1 - InverseLerp(0, radius, distance)), showDamage);
    }
}

void Blast::Push(Shove shove) {
    float budget = shove.force;
    for (Collider* collider : Overlap(Layers::maskPhysics)) {
        RigidBody* body = collider->body();
        if (!body || (body->isKinematic() && !shove.kinematic)) continue;
        // With a force of 1000 and bodies at speeds 10 and 20, a shared budget leaves 900 and then
        // 500; otherwise 900 and 600.
        budget = (shove.sharedBudget ? budget : shove.force) - glm::dot(body->velocity(), body->velocity());
        if (budget > 0) body->AddExplosionImpulse(budget, center, radius, shove.upwardModifier);
    }
}
