#include "engine/physics/bullet/World.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/GroundAlgorithm.h"
#include "engine/physics/bullet/HullAlgorithm.h"
#include "engine/physics/bullet/Link.h"
#include "engine/render/Mesh.h"

namespace Simulation {
namespace {

constexpr int solverIterations = 6;
constexpr float secondsToSleep = 0.4f;  ///< That a body stays slow before it falls asleep.
constexpr float slowestBounce = 8;      ///< Units per second. Softer impacts do not bounce.
constexpr float sweptDepth = 0.7f;  ///< A swept body stops this share of its radius from a wall, so that it touches.
constexpr int expectedActors = 4096;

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

class World::Solver final : public btDiscreteDynamicsWorld {
public:
    explicit Solver(World& world)
        : btDiscreteDynamicsWorld(&world.dispatcher, &world.pairHolder, &world.constraintSolver, &world.configuration) {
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

    void SolveContacts() {
        m_dispatcher1->dispatchAllCollisionPairs(getPairCache(), m_dispatchInfo, m_dispatcher1);
        calculateSimulationIslands();
        solveConstraints(m_solverInfo);
    }

    void Move() {
        integrateTransforms(Time::physicsStep);
        updateActivationState(Time::physicsStep);
    }
};

World::World()
    : configuration(PoolSizes()), dispatcher(&configuration), pairHolder(1, &pairFinder.pairs()),
      solver(std::make_unique<Solver>(*this)) {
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
        for (Actor* actor : dynamic) {
            if (actor->isAwake()) actor->Accelerate(gravity);
        }
        pairFinder.DropPairs(dispatcher);
        pairFinder.AddPairs(all);
        solver->SolveContacts();
        for (Actor* actor : dynamic) actor->CapSpin();
        solver->Move();

        for (Actor* actor : dynamic) {
            if (!actor->isAwake() && !actor->gliding) continue;
            if (actor->body->settings().continuous) UndoTunnelling(*actor);
            actor->RefreshBox();
            actor->RecordPose();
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
