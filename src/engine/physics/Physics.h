#pragma once

#include "engine/core/Service.h"
#include "engine/physics/Contact.h"
#include "engine/physics/LayerMask.h"

#include <memory>
#include <optional>
#include <span>

namespace Simulation {
class World;
}

/// The rigid-body world. Queries see every change made to nodes, bodies and colliders up to the call, and never meet
/// triggers. The same calls in the same order always give the same motion.
class Physics : public System, public Service<Physics> {
public:
    Physics();
    ~Physics() override;

    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);

    /// `layer` collides with the layers in `others` and with no other. At first everything collides.
    void SetLayerCollisions(int layer, LayerMask others);

    /// The nearest hit. The direction need not be a unit vector. A collider that the ray starts in is not hit.
    std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask mask);
    /// Writes the nearest hits that fit into `buffer`, nearest first, and returns them.
    std::span<RayHit> RaycastAll(Ray ray, float maxDistance, LayerMask mask, std::span<RayHit> buffer);
    /// Writes the colliders within `radius` of `center` into `buffer`, as many as fit, and returns them.
    std::span<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> buffer);

    /// Hands moved nodes to the simulation now, rather than before the next step or query.
    void SyncTransforms();

    struct Counts {
        int bodies = 0;  ///< In the world, fixed colliders included.
        int awake = 0;
        int pairs = 0;  ///< Close enough to be tested against each other.
    };
    Counts counts();

    void PhysicsStep() override;
    void AfterPhysics() override;

    /// For the physics components only.
    Simulation::World& world() { return *simulation; }

private:
    std::unique_ptr<Simulation::World> simulation;
};
