#include "engine/physics/bullet/HullAlgorithm.h"

#include "engine/physics/bullet/ContactAlgorithm.h"
#include "engine/physics/bullet/Fixture.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>

namespace Simulation {
namespace {

constexpr int maxRounds = 24;
constexpr float tolerance = 1e-3f;     ///< Units by which the distance found may be too long.
constexpr float nearestCores = 0.01f;  ///< Units. Between nearer cores the direction cannot be trusted.

const Fixture& FixtureOf(const btCollisionObjectWrapper& wrapper) {
    return static_cast<const Fixture&>(*wrapper.getCollisionShape());
}

/// The corner of the core that lies furthest in `direction`, relative to `origin`, which keeps the numbers small.
btVector3 Furthest(const btCollisionObjectWrapper& wrapper, const btVector3& direction, const btVector3& origin) {
    const btTransform& pose = wrapper.getWorldTransform();
    const btVector3 corner = FixtureOf(wrapper).localGetSupportingVertexWithoutMargin(direction * pose.getBasis());
    return pose.getBasis() * corner + (pose.getOrigin() - origin);
}

class HullAlgorithm final : public ContactAlgorithm {
public:
    using ContactAlgorithm::ContactAlgorithm;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        if (!CollideMargins(*a, *b, *result)) CollideCores(*a, *b, *result);
        if (!manifold) return;
        result->setPersistentManifold(manifold);
        result->refreshContactPoints();
    }

private:
    /// Closes in on the nearest points of the two cores (GJK). False if the cores themselves meet.
    bool CollideMargins(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                        btManifoldResult& result) {
        const float marginB = FixtureOf(b).getMargin(), margins = FixtureOf(a).getMargin() + marginB;
        const btVector3& origin = b.getWorldTransform().getOrigin();
        if (axis.fuzzyZero()) axis = (a.getWorldTransform().getOrigin() - origin).safeNormalize();

        btVoronoiSimplexSolver simplex;
        simplex.reset();
        float distance = BT_LARGE_FLOAT;
        for (int round = 0; round < maxRounds; ++round) {
            const btVector3 cornerA = Furthest(a, -axis, origin), cornerB = Furthest(b, axis, origin);
            const btVector3 between = cornerA - cornerB;
            const float gap = between.dot(axis);
            if (gap > margins + Fixture::touchDistance) return true;
            if (distance - gap < tolerance || (round > 0 && simplex.inSimplex(between))) {
                if (gap <= 0) return false;
                btVector3 onA, onB;
                simplex.compute_points(onA, onB);
                OpenManifold(a, b, result);
                result.addContactPoint(axis, origin + onB + axis * marginB, distance - margins);
                return true;
            }

            simplex.addVertex(between, cornerA, cornerB);
            btVector3 nearest;
            if (!simplex.closest(nearest) || simplex.fullSimplex()) return false;
            distance = nearest.length();
            if (distance < nearestCores) return false;
            axis = nearest / distance;
        }
        return false;
    }

    /// Deep overlaps are left to Bullet.
    void CollideCores(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, btManifoldResult& result) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depths;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = a.getWorldTransform();
        input.m_transformB = b.getWorldTransform();
        OpenManifold(a, b, result);
        btGjkPairDetector(&FixtureOf(a), &FixtureOf(b), &simplex, &depths).getClosestPoints(input, result, nullptr);
    }

    btVector3 axis{0, 0, 0};  ///< From the second hull to the first; a unit vector once it has been used.
};

}  // namespace

void UseHullAlgorithm(btCollisionDispatcher& dispatcher) {
    static ContactAlgorithm::Factory<HullAlgorithm> factory;
    dispatcher.registerCollisionCreateFunc(CUSTOM_CONVEX_SHAPE_TYPE, CUSTOM_CONVEX_SHAPE_TYPE, &factory);
}

}  // namespace Simulation
