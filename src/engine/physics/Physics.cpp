/*
 * Fronts the simulation world for the rest of the engine. Queries first flush queued component
 * changes, then read the actors, and write into the caller's buffer; the span they return covers
 * the filled part. The step advances the bodies, and the pass after it blends their poses into the
 * nodes.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/World.h"

using namespace Simulation;

Physics::Physics() : simulation(std::make_unique<World>()) {}

Physics::~Physics() = default;

Vector3 Physics::gravity() const {
    return simulation->gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    simulation->gravity = gravity;
}

void Physics::SetLayerCollisions(int layer, LayerMask others) {
    simulation->pairFinder.SetLayerCollisions(layer, others);
}

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask mask) {
    RayHit nearest;
    // With room for one hit, `RaycastAll` keeps replacing it by a closer one, so the nearest is
    // left.
    if (RaycastAll(ray, maxDistance, mask, {&nearest, 1}).empty()) return {};
    return nearest;
}

std::span<RayHit> Physics::RaycastAll(Ray ray, float maxDistance, LayerMask mask, std::span<RayHit> buffer) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vector3{}) return {};
    simulation->Flush();
    size_t count = 0;
    simulation->Raycast(ray, maxDistance, mask, [&](const Actor&, RayHit hit) {
        // An insertion into a sorted list: the new hit swaps with the first farther one, which is
        // then carried on down. With 2 and 5 kept in a buffer of two, a hit at 3 takes the place
        // of 5, and 5 finds no room and is dropped.
        for (RayHit& kept : buffer.first(count)) {
            if (hit.distance < kept.distance) std::swap(hit, kept);
        }
        if (count < buffer.size()) buffer[count++] = hit;
    });
    return buffer.first(count);
}

std::span<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> buffer) {
    simulation->Flush();
    const btVector3 min = ToBullet(center - radius), max = ToBullet(center + radius);
    const auto within = [&](Vector3 point) { return glm::distance(point, center) <= radius; };
    size_t count = 0;
    for (const Actor* actor : simulation->actors()) {
        // This tests the union of the actor's layers; a fixture's own layer is still checked
        // below.
        if (!(mask.bits & actor->layers.bits)) continue;
        if (!TestAabbAgainstAabb2(min, max, actor->proxy.m_aabbMin, actor->proxy.m_aabbMax)) continue;
        for (const Fixture* fixture : actor->fixtures) {
            // A full buffer ends the search, so the colliders returned are the first ones met, not
            // the nearest.
            if (count == buffer.size()) return buffer;
            if (!mask.Has(fixture->layer)) continue;
            const btTransform pose = actor->PoseOf(*fixture);
            // A shape whose origin is in reach is accepted without working out its closest point.
            if (within(FromBullet(pose.getOrigin())) || within(fixture->ClosestPoint(pose, center))) {
                buffer[count++] = &fixture->collider;
            }
        }
    }
    return buffer.first(count);
}

void Physics::SyncTransforms() {
    simulation->Flush();
}

Physics::Counts Physics::counts() {
    simulation->Flush();
    return {int(simulation->actors().size()), int(std::ranges::count_if(simulation->dynamicActors(), &Actor::isAwake)),
            simulation->pairFinder.pairs().getNumOverlappingPairs()};
}

void Physics::PhysicsStep() {
    simulation->Step();
}

void Physics::AfterPhysics() {
    simulation->Interpolate(Time::physicsBlend());
}
