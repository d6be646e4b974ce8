#include "engine/physics/bullet/World.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/GroundAlgorithm.h"
#include "engine/physics/bullet/HullAlgorithm.h"
#include "engine/physics/bullet/Link.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <atomic>
#include <cstring>

namespace Simulation {
namespace {

constexpr int solverIterations = 6;
constexpr float secondsToSleep = 0.4f;  ///< That a body stays slow before it falls asleep.
constexpr float slowestBounce = 8;      ///< Units per second. Softer impacts do not bounce.
constexpr float sweptDepth = 0.7f;  ///< A swept body stops this share of its radius from a wall, so that it touches.
constexpr int expectedActors = 4096;
constexpr int expectedContacts = 8192;  ///< Points, as many as debris on the ground can have at once.
constexpr int pointsAtATime = 24;       ///< Small islands are solved together up to this many contact points and links.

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
/// otherwise find room for a few thousand contacts at once, and take it from fresh pages. There is one for each thread
/// that solves islands.
class World::ContactSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// At least this many iterations, whatever the constraints given ask for. Bullet iterates a whole group as often
    /// as its most demanding link asks; the islands solved apart are iterated as they were in one group.
    int fewestIterations = 0;

    ContactSolver() {
        Prepare(m_tmpSolverBodyPool, expectedActors);
        for (btConstraintArray* pool : {&m_tmpSolverContactConstraintPool, &m_tmpSolverContactFrictionConstraintPool}) {
            Prepare(*pool, expectedContacts);
        }
        for (auto* order : {&m_orderTmpConstraintPool, &m_orderFrictionConstraintPool})
            Prepare(*order, expectedContacts);
    }

private:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold** manifolds, int manifoldCount,
                                               btTypedConstraint** constraints, int constraintCount,
                                               const btContactSolverInfo& info, btIDebugDraw* drawer) override {
        m_maxOverrideNumSolverIterations = std::max(m_maxOverrideNumSolverIterations, fewestIterations);
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);
    }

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
        : btDiscreteDynamicsWorld(&world.dispatcher, &world.pairHolder, world.constraintSolvers[0].get(),
                                  &world.configuration),
          lanes(world.constraintSolvers) {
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

    /// Islands share no body that the solver moves, so each group of them is solved on whichever thread takes it,
    /// by that thread's own solver, and comes out as it would in one group: with no random order, Bullet solves each
    /// island's constraints in their own order whatever else is in the group.
    void SolveContacts(Dispatcher& dispatcher, Workers& workers) {
        dispatcher.FindContacts(*getPairCache(), m_dispatchInfo, workers);
        calculateSimulationIslands();
        touching.Begin(m_constraints);
        m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());
        m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &touching);
        touching.Arrange();

        int iterations = 0;
        for (const btTypedConstraint* constraint : touching.constraints) {
            iterations = std::max(iterations, constraint->getOverrideNumSolverIterations());
        }
        for (auto& lane : lanes) lane->fewestIterations = iterations;
        std::atomic<size_t> nextGroup = 0;
        auto solve = [&](size_t lane) {
            for (size_t group; (group = nextGroup.fetch_add(1, std::memory_order_relaxed)) < touching.groups.size();) {
                const Touching::Group& g = touching.groups[group];
                // A group may have no links, whose first would be past the end of their list.
                lanes[lane]->solveGroup(touching.bodies.data() + g.firstBody, g.bodies,
                                        touching.manifolds.data() + g.firstManifold, g.manifolds,
                                        touching.constraints.data() + g.firstConstraint, g.constraints, m_solverInfo,
                                        m_debugDrawer, m_dispatcher1);
            }
        };
        workers.ForEach(std::min(touching.groups.size(), lanes.size()), 1, solve);
        m_constraintSolver->allSolved(m_solverInfo, m_debugDrawer);
    }

    /// Moves the bodies from `first` on, `count` of them, by a step. Each body only touches itself.
    void Move(int first, int count) {
        if (count > 0) integrateTransformsInternal(&m_nonStaticRigidBodies[first], count, Time::physicsStep);
    }

private:
    /// Gathers the awake islands that touch something or are linked, to be solved in groups. A piece flying on its
    /// own has nothing to solve, and after a blast most of them do: the solver would still take each one in and out.
    struct Touching final : btSimulationIslandManager::IslandCallback {
        /// Of islands, by their first entries in the lists below and their counts.
        struct Group {
            int firstBody, bodies, firstManifold, manifolds, firstConstraint, constraints, cost;
        };

        Touching() {
            for (auto* list : {&bodies, &found.bodies}) list->reserve(expectedActors);
            for (auto* list : {&manifolds, &found.manifolds}) list->reserve(expectedActors);
            for (auto* list : {&constraints, &found.constraints, &islandConstraints}) list->reserve(expectedActors);
            for (auto* list : {&islands, &groups}) list->reserve(expectedActors);
        }

        static int IslandOf(const btTypedConstraint* constraint) {
            const int first = constraint->getRigidBodyA().getIslandTag();
            return first >= 0 ? first : constraint->getRigidBodyB().getIslandTag();
        }

        void Begin(const btAlignedObjectArray<btTypedConstraint*>& all) {
            found.bodies.clear();
            found.manifolds.clear();
            found.constraints.clear();
            islands.clear();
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
            int cost = int(last - first);
            for (int i = 0; i < manifoldCount; ++i) cost += islandManifolds[i]->getNumContacts();
            islands.push_back({int(found.bodies.size()), bodyCount, int(found.manifolds.size()), manifoldCount,
                               int(found.constraints.size()), int(last - first), cost});
            found.bodies.insert(found.bodies.end(), islandBodies, islandBodies + bodyCount);
            found.manifolds.insert(found.manifolds.end(), islandManifolds, islandManifolds + manifoldCount);
            found.constraints.insert(found.constraints.end(), first, last);
        }

        /// Lays the islands out in groups, the dearest first, so that the threads that take them end together. Small
        /// islands share a group, which saves the solver's setting up and handing back for each.
        void Arrange() {
            std::ranges::sort(islands, std::ranges::greater{}, &Group::cost);
            bodies.clear();
            manifolds.clear();
            constraints.clear();
            groups.clear();
            for (const Group& island : islands) {
                if (groups.empty() || groups.back().cost >= pointsAtATime) {
                    groups.push_back({int(bodies.size()), 0, int(manifolds.size()), 0, int(constraints.size()), 0, 0});
                }
                Group& group = groups.back();
                const auto append = [](auto& to, const auto& from, int first, int count) {
                    to.insert(to.end(), from.begin() + first, from.begin() + first + count);
                };
                append(bodies, found.bodies, island.firstBody, island.bodies);
                append(manifolds, found.manifolds, island.firstManifold, island.manifolds);
                append(constraints, found.constraints, island.firstConstraint, island.constraints);
                group.bodies += island.bodies;
                group.manifolds += island.manifolds;
                group.constraints += island.constraints;
                group.cost += island.cost;
            }
        }

        /// As the islands come, and then in their groups.
        struct Lists {
            std::vector<btCollisionObject*> bodies;
            std::vector<btPersistentManifold*> manifolds;
            std::vector<btTypedConstraint*> constraints;
        } found;
        std::vector<btCollisionObject*> bodies;
        std::vector<btPersistentManifold*> manifolds;
        std::vector<btTypedConstraint*> constraints, islandConstraints;
        std::vector<Group> islands, groups;
    } touching;

    std::span<const std::unique_ptr<ContactSolver>> lanes;
};

World::World()
    : configuration(PoolSizes()), dispatcher(configuration), pairHolder(1, &pairFinder.pairs()), constraintSolvers([] {
          decltype(constraintSolvers) all;
          std::ranges::generate(all, std::make_unique<ContactSolver>);
          return all;
      }()),
      solver(std::make_unique<Solver>(*this)), workers(helpers) {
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
        auto accelerate = [&](size_t batch) {
            for (Actor* actor : Batch(batch)) {
                if (actor->isAwake()) actor->Accelerate(gravity);
            }
        };
        workers.ForEach(batches(), 1, accelerate);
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
                actor->Settle();
            }
        };
        workers.ForEach(batches(), 1, move);

        gliders = 0;
        for (Actor* actor : dynamic) {
            if (!actor->isAwake() && !actor->gliding) continue;
            if (actor->body->settings().continuous) {
                UndoTunnelling(*actor);
                actor->RefreshBox();
                actor->RecordPose();
            }
            actor->gliding = actor->isAwake() && actor->body->settings().interpolate;
            gliders += actor->gliding;
            if (!actor->gliding) actor->WriteNode(1);
        }
        RestoreDisplaced(1);
        Flush();  // Kinematic bodies that were carried along.
    } else {
        gliders = 0;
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
    if (gliders == 0) return RestoreDisplaced(blend);
    if (gliders <= bodiesAtATime) {
        for (Actor* actor : dynamic) {
            if (actor->gliding) actor->WriteNode(blend);
        }
        return RestoreDisplaced(blend);
    }
    // A node that stands alone is all that its writing touches, so those nodes are written on other threads as well.
    // The rest may carry other bodies along, and follow in order.
    std::atomic<bool> carriers = false;
    auto glide = [&](size_t batch) {
        for (Actor* actor : Batch(batch)) {
            if (!actor->gliding) continue;
            if (actor->standsAlone()) {
                actor->WriteNode(blend);
            } else {
                carriers.store(true, std::memory_order_relaxed);
            }
        }
    };
    workers.ForEach(batches(), 1, glide);
    if (carriers) {
        for (Actor* actor : dynamic) {
            if (actor->gliding && !actor->standsAlone()) actor->WriteNode(blend);
        }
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
