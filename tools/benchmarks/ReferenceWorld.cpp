/*
 * Rebuilds the game's loose pieces in a separate Bullet world, so that the cost of its step can be
 * set against the game's frames. The constructor copies the pieces that are dynamic at that
 * moment, so it has to run after the blast that frees them. From then on the two worlds share
 * nothing but Bullet's global settings, which Step swaps and restores.
 */
#include "benchmarks/ReferenceWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/destruction/ObjectBreakCells.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

using Simulation::ToBullet;

struct ReferenceWorld::Parts {
    void Add(const Node& piece) {
        btConvexHullShape& hull = hulls.emplace_back();
        // The scale goes into the points themselves, since the body's transform carries just
        // position and rotation.
        for (const Vertex& vertex : piece.Get<MeshRenderer>()->mesh()->vertices()) {
            // False puts off recomputing the bounds for each point; recalcLocalAabb does it once
            // below.
            hull.addPoint(ToBullet(vertex.position * piece.scale()), false);
        }
        hull.optimizeConvexHull();  // A mesh repeats its corners for each face.
        hull.recalcLocalAabb();

        const RigidBody& source = *piece.Get<RigidBody>();
        btVector3 inertia;
        hull.calculateLocalInertia(source.mass(), inertia);
        // There is no motion state to supply a pose, so the next line sets it directly.
        btRigidBody& body = bodies.emplace_back(source.mass(), nullptr, &hull, inertia);
        body.setCenterOfMassTransform(ToBullet(piece.position(), piece.rotation()));
        body.setLinearVelocity(ToBullet(source.velocity()));
        body.setAngularVelocity(ToBullet(source.angularVelocity()));
        world.addRigidBody(&body);
    }

    btStaticPlaneShape plane{{0, 1, 0}, 0};
    // Zero mass makes the ground static.
    btRigidBody ground{0, nullptr, &plane};
    // Bodies point to their hulls and the world points to its bodies. A deque leaves its elements
    // in place when it grows at the end, where a vector would move them.
    std::deque<btConvexHullShape> hulls;
    std::deque<btRigidBody> bodies;

    // These and the world come after the shapes and bodies, so that destruction, in reverse order,
    // takes down the world first, while all it points to still exists.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

ReferenceWorld::ReferenceWorld() : parts(std::make_unique<Parts>()) {
    parts->world.setGravity(ToBullet(Physics::Instance->gravity()));
    parts->world.addRigidBody(&parts->ground);
    for (const ObjectBreak* block : LevelManager::Instance->CurLvlInfo()->Breaks()) {
        for (const ObjectBreakCells* cell : block->cells()) {
            if (cell->IsDynamic()) parts->Add(cell->node());
        }
    }
}

// Defined here because unique_ptr needs the complete Parts to delete it.
ReferenceWorld::~ReferenceWorld() = default;

int ReferenceWorld::pieces() const {
    return int(parts->bodies.size());
}

void ReferenceWorld::Step() {
    // The game's physics sets these for the whole process: the reference steps with Bullet's own, then gives them back.
    const auto sleep = gDeactivationTime;
    const auto started = gContactStartedCallback;
    const auto friction = gCalculateCombinedFrictionCallback;
    const auto restitution = gCalculateCombinedRestitutionCallback;
    gDeactivationTime = 2;
    gContactStartedCallback = nullptr;
    gCalculateCombinedFrictionCallback = btManifoldResult::calculateCombinedFriction;
    gCalculateCombinedRestitutionCallback = btManifoldResult::calculateCombinedRestitution;
    // With zero substeps Bullet advances by exactly the time given, in one step, instead of saving
    // up time for fixed steps.
    parts->world.stepSimulation(Time::physicsStep, 0);
    gDeactivationTime = sleep;
    gContactStartedCallback = started;
    gCalculateCombinedFrictionCallback = friction;
    gCalculateCombinedRestitutionCallback = restitution;
}
