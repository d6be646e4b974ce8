#include "engine/physics/bullet/World.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/GroundAlgorithm.h"
#include "engine/physics/bullet/HullAlgorithm.h"
#include "engine/physics/bullet/Link.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <cstring>

namespace Simulation {
namespace {

constexpr int solverIterations = 6;
constexpr float secondsToSleep = 0.4f;  ///< That a body stays slow before it falls asleep.
constexpr float slowestBounce = 8;      ///< Units per second. Softer impacts do not bounce.
constexpr float sweptDepth = 0.7f;  ///< A swept body stops this share of its radius from a wall, so that it touches.
constexpr int expectedActors = 4096;
constexpr size_t bodiesAtATime = 64;  ///< For the work on each body alone, which other threads share.
constexpr int helpers = 3;
constexpr int expectedContacts = 8192;  ///< Points, as many as debris on the ground can have at once.

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
    return info;
}

/// Removes `actor` by moving the last entry into its place.
void SwapOut(std::vector<Actor*>& list, Actor& actor, int Actor::*index) {
    list[actor.*index] = list.back();
    list.back()->*index = actor.*index;
    list.pop_back();
    actor.*index = -1;
}

}  // namespace

/// Bullet's solver with its lists grown, and their memory touched, before any blast: a blast's first step would
/// otherwise find room for a few thousand contacts at once, and take it from fresh pages.
class World::ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    ContactSolver() {
        Prepare(m_tmpSolverBodyPool, expectedActors);
        for (btConstraintArray* pool : {&m_tmpSolverContactConstraintPool, &m_tmpSolverContactFrictionConstraintPool}) {
            Prepare(*pool, expectedContacts);
        }
        for (auto* order : {&m_orderTmpConstraintPool, &m_orderFrictionConstraintPool})
            Prepare(*order, expectedContacts);
    }

private:
    template <class T>
    static void Prepare(btAlignedObjectArray<T>& pool, int size) {
        pool.resizeNoInitialize(size);
        std::memset(static_cast<void*>(&pool[0]), 0, sizeof(T) * size_t(size));
        pool.resizeNoInitialize(0);
    }
};

class World::Solver final : public btDiscreteDynamicsWorld {
public:
    explicit Solver(World& world)
        : btDiscreteDynamicsWorld(&world.dispatcher, &world.pairHolder, world.constraintSolver.get(),
                                  &world.configuration) {
        m_solverInfo.m_numIterations = solverIterations;
        m_solverInfo.m_restitutionVelocityThreshold = slowestBounce;
        m_solverInfo.m_timeStep = m_dispatchInfo.m_timeStep = Time::physicsStep;
        m_dispatchInfo.m_useContinuous = false;
    }

    void Add(btRigidBody& body) {
        m_collisionObjects.push_back(&body);
        m_nonStaticRigidBodies.push_back(&body);
    }

    /// Mirrors `SwapOut`.
    void Remove(int index) {
        m_collisionObjects.removeAtIndex(index);
        m_nonStaticRigidBodies.removeAtIndex(index);
    }

    void SolveContacts(Dispatcher& dispatcher, Workers& workers) {
        dispatcher.FindContacts(*getPairCache(), m_dispatchInfo, workers);
        calculateSimulationIslands();
        touching.Begin(m_constraints);
        m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());
        m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &touching);
        if (!touching.bodies.empty()) {
            m_constraintSolver->solveGroup(touching.bodies.data(), int(touching.bodies.size()),
                                           touching.manifolds.data(), int(touching.manifolds.size()),
                                           touching.constraints.data(), int(touching.constraints.size()), m_solverInfo,
                                           m_debugDrawer, m_dispatcher1);
        }
        m_constraintSolver->allSolved(m_solverInfo, m_debugDrawer);
    }

    /// Moves the bodies from `first` on, `count` of them, by a step. Each body only touches itself.
    void Move(int first, int count) {
        if (count > 0) integrateTransformsInternal(&m_nonStaticRigidBodies[first], count, Time::physicsStep);
    }
    void Settle() { updateActivationState(Time::physicsStep); }

private:
    /// Gathers the awake islands that touch something or are linked, to be solved as one group. A piece flying on its
    /// own has nothing to solve, and after a blast most of them do: the solver would still take each one in and out.
    struct Touching final : btSimulationIslandManager::IslandCallback {
        Touching() {
            bodies.reserve(expectedActors);
            manifolds.reserve(expectedActors);
            constraints.reserve(expectedActors);
            islandConstraints.reserve(expectedActors);
        }

        static int IslandOf(const btTypedConstraint* constraint) {
            const int first = constraint->getRigidBodyA().getIslandTag();
            return first >= 0 ? first : constraint->getRigidBodyB().getIslandTag();
        }

        void Begin(const btAlignedObjectArray<btTypedConstraint*>& all) {
            bodies.clear();
            manifolds.clear();
            constraints.clear();
            islandConstraints.clear();
            for (int i = 0; i < all.size(); ++i) {
                if (all[i]->isEnabled()) islandConstraints.push_back(all[i]);
            }
            std::ranges::sort(islandConstraints, {}, &IslandOf);
        }

        void processIsland(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandManifolds,
                           int manifoldCount, int island) override {
            const auto first = std::partition_point(islandConstraints.begin(), islandConstraints.end(),
                                                    [&](const btTypedConstraint* c) { return IslandOf(c) < island; });
            const auto last = std::partition_point(first, islandConstraints.end(),
                                                   [&](const btTypedConstraint* c) { return IslandOf(c) == island; });
            if (manifoldCount == 0 && first == last) return;
            bodies.insert(bodies.end(), islandBodies, islandBodies + bodyCount);
            manifolds.insert(manifolds.end(), islandManifolds, islandManifolds + manifoldCount);
            constraints.insert(constraints.end(), first, last);
        }

        std::vector<btCollisionObject*> bodies;
        std::vector<btPersistentManifold*> manifolds;
        std::vector<btTypedConstraint*> constraints, islandConstraints;
    } touching;
};

World::World()
    : configuration(PoolSizes()), dispatcher(configuration), pairHolder(1, &pairFinder.pairs()),
      constraintSolver(std::make_unique<ContactSolver>()), solver(std::make_unique<Solver>(*this)), workers(helpers) {
    UseGroundAlgorithm(dispatcher);
    UseHullAlgorithm(dispatcher);
    for (auto* list : {&all, &dynamic, &changed}) list->reserve(expectedActors);

    gDeactivationTime = secondsToSleep;
    gContactStartedCallback = [](btPersistentManifold* const& manifold) {
        Physics::Instance->world().reporter.NoteContact(*manifold);
    };
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) / 2;
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

World::~World() = default;

std::shared_ptr<const Hull> World::HullOf(const std::shared_ptr<const Mesh>& mesh) {
    if (hulls.size() > 2 * hullsAfterPruning + 256) {
        std::erase_if(hulls, [](const auto& entry) { return entry.second.mesh.expired(); });
        hullsAfterPruning = hulls.size();
    }
    SharedHull& shared = hulls[mesh.get()];
    if (shared.mesh.expired()) {
        std::vector<Vector3> points;
        for (const auto& vertex : mesh->vertices()) points.push_back(vertex.position);
        shared = {mesh, Hull::Around(points)};
    }
    return shared.hull;
}

void World::AddLink(Link& link) {
    links.push_back(&link);
    link.Refresh(*solver);
}

void World::RemoveLink(Link& link) {
    link.Release(*solver);
    std::erase(links, &link);
}

void World::Flush() {
    if (changed.empty()) return;
    bool pairsAreStale = false;
    for (Actor* actor : changed) {
        const bool wasInWorld = actor->inWorld(), wasDynamic = actor->isDynamic();
        SetMembership(*actor, actor->wantsWorld(), actor->wantsDynamic());
        if (actor->inWorld()) actor->Refresh(wasDynamic);
        actor->disturbed |= !actor->inWorld();
        pairsAreStale |= wasInWorld && actor->disturbed;
    }
    if (pairsAreStale) pairFinder.DropPairs(dispatcher);
    for (Actor* actor : changed) actor->changed = actor->reshaped = actor->disturbed = false;
    changed.clear();
    for (Link* link : links) link->Refresh(*solver);
}

void World::SetMembership(Actor& actor, bool inWorld, bool isDynamic) {
    if (inWorld && !actor.inWorld()) {
        actor.worldIndex = int(all.size());
        all.push_back(&actor);
    } else if (!inWorld && actor.inWorld()) {
        SwapOut(all, actor, &Actor::worldIndex);
    }

    if (isDynamic && !actor.isDynamic()) {
        actor.dynamicIndex = int(dynamic.size());
        dynamic.push_back(&actor);
        solver->Add(actor.bullet);
    } else if (!isDynamic && actor.isDynamic()) {
        solver->Remove(actor.dynamicIndex);
        SwapOut(dynamic, actor, &Actor::dynamicIndex);
        actor.gliding = false;
    }
}

void World::Step() {
    Flush();
    if (std::ranges::any_of(dynamic, [](const Actor* actor) { return actor->isAwake() || actor->gliding; })) {
        // The work on each body alone is shared with other threads; what meets other bodies or the scene is not.
        const auto batches = (dynamic.size() + bodiesAtATime - 1) / bodiesAtATime;
        auto accelerate = [&](size_t batch) {
            for (Actor* actor : Batch(batch)) {
                if (actor->isAwake()) actor->Accelerate(gravity);
            }
        };
        workers.ForEach(batches, 1, accelerate);
        pairFinder.DropPairs(dispatcher);
        pairFinder.AddPairs(all);
        solver->SolveContacts(dispatcher, workers);
        auto move = [&](size_t batch) {
            const std::span<Actor* const> actors = Batch(batch);
            for (Actor* actor : actors) actor->CapSpin();
            solver->Move(int(batch * bodiesAtATime), int(actors.size()));
            for (Actor* actor : actors) {
                if ((actor->isAwake() || actor->gliding) && !actor->body->settings().continuous) {
                    actor->RefreshBox();
                    actor->RecordPose();
                }
            }
        };
        workers.ForEach(batches, 1, move);
        solver->Settle();

        for (Actor* actor : dynamic) {
            if (!actor->isAwake() && !actor->gliding) continue;
            if (actor->body->settings().continuous) {
                UndoTunnelling(*actor);
                actor->RefreshBox();
                actor->RecordPose();
            }
            actor->gliding = actor->isAwake() && actor->body->settings().interpolate;
            if (!actor->gliding) actor->WriteNode(1);
        }
        RestoreDisplaced(1);
        Flush();  // Kinematic bodies that were carried along.
    }
    reporter.NoteCrossings(*this);
    reporter.Deliver();
    RestoreDisplaced(1);
}

std::span<Actor* const> World::Batch(size_t batch) const {
    const size_t first = batch * bodiesAtATime;
    return std::span(dynamic).subspan(first, std::min(bodiesAtATime, dynamic.size() - first));
}

void World::UndoTunnelling(Actor& actor) {
    btVector3& position = actor.bullet.getWorldTransform().getOrigin();
    const Vector3 half = actor.fixtures[0]->halfSize(), path = FromBullet(position) - actor.lastPosition();
    const float radius = std::min({half.x, half.y, half.z}), travelled = glm::length(path);
    if (travelled < radius * sweptDepth) return;

    const Ray ray{actor.lastPosition(), path / travelled};
    float allowed = travelled;
    Raycast(ray, travelled + radius, collidesWith(actor.layer), [&](const Actor& other, const RayHit& hit) {
        if (&other == &actor || actor.Ignores(other)) return;
        const float stop = hit.distance - radius * sweptDepth / std::max(-glm::dot(hit.normal, ray.direction), 0.2f);
        // Nearer than that it was touching already, and the solver has had its say.
        if (stop > 0 || hit.distance < travelled) allowed = std::min(allowed, std::max(stop, 0.f));
    });
    position = ToBullet(ray.At(allowed));
}

void World::Interpolate(float blend) {
    Flush();
    for (Actor* actor : dynamic) {
        if (actor->gliding) actor->WriteNode(blend);
    }
    RestoreDisplaced(blend);
}

void World::RestoreDisplaced(float blend) {
    for (size_t i = 0; i < displaced.size(); ++i) {
        Actor& actor = *displaced[i];
        if (actor.isDynamic() && !actor.changed) actor.WriteNode(actor.gliding ? blend : 1);
    }
    displaced.clear();
}

}  // namespace Simulation
