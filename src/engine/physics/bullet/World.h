#pragma once

#include "engine/core/Workers.h"
#include "engine/physics/bullet/Actor.h"
#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/PairFinder.h"
#include "engine/physics/bullet/Reporter.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

class Mesh;

namespace Simulation {

class Link;

/// Bullet's narrow phase and solver around our own lists. Bullet is told only of the simulated bodies; a fixed or
/// kinematic one is no more than the other half of a pair, and a step in which nothing is awake does no work.
class World {
public:
    World();
    ~World();

    int NextId() { return ++lastId; }
    btCollisionShape& groundShape() { return ground; }
    std::shared_ptr<const Hull> HullOf(const std::shared_ptr<const Mesh>& mesh);

    std::span<Actor* const> actors() const { return all; }
    std::span<Actor* const> dynamicActors() const { return dynamic; }
    LayerMask collidesWith(int layer) const { return pairFinder.collidesWith(layer); }

    void AddLink(Link& link);
    void RemoveLink(Link& link);
    void Enqueue(Actor& actor) { changed.push_back(&actor); }
    /// `actor`'s node was carried off by the one being written, and must be put back.
    void Displace(Actor& actor) { displaced.push_back(&actor); }
    /// Applies what the components changed since the last call.
    void Flush();

    void Step();
    /// Places the interpolated nodes `blend` of the way through the last step.
    void Interpolate(float blend);

    /// Calls `visit(actor, hit)` for each collider that the ray meets, in no order. `ray` has a unit direction.
    template <class Visit>
    void Raycast(Ray ray, float maxDistance, LayerMask mask, Visit visit) const;

    Vector3 gravity{0, -45, 0};
    PairFinder pairFinder;
    Reporter reporter;
    /// The actor that is moving its own node right now, on this thread.
    static inline thread_local const Actor* writing = nullptr;

private:
    class Solver;
    class ContactSolver;
    static constexpr int helpers = 3;  ///< Threads besides the game's that share the work of a step.
    struct SharedHull {
        std::weak_ptr<const Mesh> mesh;
        std::shared_ptr<const Hull> hull;
    };

    void SetMembership(Actor& actor, bool inWorld, bool isDynamic);
    /// Moves a fast body back to the first thing that it passed through in this step.
    void UndoTunnelling(Actor& actor);
    void RestoreDisplaced(float blend);
    std::span<Actor* const> Batch(size_t batch) const;
    size_t batches() const { return (dynamic.size() + bodiesAtATime - 1) / bodiesAtATime; }

    static constexpr size_t bodiesAtATime = 16;  ///< For the work on each body alone, which other threads share.

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btSimpleBroadphase pairHolder;
    /// One for each thread that solves islands: the game's thread and the helpers.
    std::array<std::unique_ptr<ContactSolver>, helpers + 1> constraintSolvers;
    std::unique_ptr<Solver> solver;
    btStaticPlaneShape ground{{0, 1, 0}, 0};

    std::vector<Actor*> all, dynamic, changed, displaced;  ///< `dynamic` in the order of the solver's bodies.
    std::vector<Link*> links;
    std::unordered_map<const Mesh*, SharedHull> hulls;
    size_t hullsAfterPruning = 0;
    size_t gliders = 0;  ///< At most this many actors are gliding.
    int lastId = 0;
    Workers workers;
};

template <class Visit>
void World::Raycast(Ray ray, float maxDistance, LayerMask mask, Visit visit) const {
    const Vector3 end = ray.At(std::min(maxDistance, BT_LARGE_FLOAT));
    const btVector3 min = ToBullet(glm::min(ray.origin, end)), max = ToBullet(glm::max(ray.origin, end));
    for (const Actor* actor : all) {
        if (!(mask.bits & actor->layers.bits)) continue;
        if (!TestAabbAgainstAabb2(min, max, actor->proxy.m_aabbMin, actor->proxy.m_aabbMax)) continue;
        for (const Fixture* fixture : actor->fixtures) {
            if (!mask.Has(fixture->layer)) continue;
            if (const auto hit = fixture->Raycast(actor->PoseOf(*fixture), ray, maxDistance)) visit(*actor, *hit);
        }
    }
}

}  // namespace Simulation
