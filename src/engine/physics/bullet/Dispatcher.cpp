/*
 * Finds the contacts of the overlapping pairs in three passes: one thread picks the pairs and
 * makes their algorithms, the workers run our own algorithms, and one thread then runs the others,
 * lists new manifolds and reports first contacts. `FindContacts` drives this, while
 * `getNewManifold` and the contact callback are entered from inside the algorithms and find their
 * pair through the thread-local `sharing` and `current`. What they leave in that `Pair` is picked
 * up by the last pass.
 */
#include "engine/physics/bullet/Dispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <utility>

namespace Simulation {
namespace {

constexpr size_t pairsAtATime = 16;
constexpr int expectedPairs = 8192;

/// The pair being collided on this thread, while the pairs are shared out.
thread_local Dispatcher* sharing = nullptr;
// Points into `colliding`, which must therefore not grow while the workers run. It is untyped
// because `Pair` is private to `Dispatcher`.
thread_local void* current = nullptr;

/// The pairs that our own algorithms take: hulls with hulls and with the ground.
bool IsOurs(const btCollisionObject& a, const btCollisionObject& b) {
    const int first = a.getCollisionShape()->getShapeType(), second = b.getCollisionShape()->getShapeType();
    const auto known = [](int type) { return type == CUSTOM_CONVEX_SHAPE_TYPE || type == STATIC_PLANE_PROXYTYPE; };
    // Two planes fail here, since one side has to be a hull. The pairings accepted must match
    // those registered by `UseHullAlgorithm` and `UseGroundAlgorithm`, or some other algorithm
    // would run on the workers.
    return known(first) && known(second) && (first == CUSTOM_CONVEX_SHAPE_TYPE || second == CUSTOM_CONVEX_SHAPE_TYPE);
}

btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
    colliding.reserve(expectedPairs);
    ours.reserve(expectedPairs);
}

void Dispatcher::FindContacts(btOverlappingPairCache& pairs, const btDispatcherInfo& info, Workers& workers) {
    colliding.clear();
    ours.clear();
    btBroadphasePairArray& all = pairs.getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
        btBroadphasePair& pair = all[i];
        btCollisionObject &a = ObjectOf(pair.m_pProxy0), &b = ObjectOf(pair.m_pProxy1);
        if (!needsCollision(&a, &b)) continue;
        // A pair keeps its algorithm between calls, so only one without is given one, on this
        // thread and in pair order.
        if (!pair.m_algorithm) {
            const btCollisionObjectWrapper first(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
            const btCollisionObjectWrapper second(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
            pair.m_algorithm = findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
            if (!pair.m_algorithm) continue;
        }
        if (IsOurs(a, b)) ours.push_back(colliding.size());
        colliding.push_back({&pair, IsOurs(a, b)});
    }

    // Contacts found on other threads are reported afterwards, in the order of the pairs, as they were when found.
    const ContactStartedCallback report = std::exchange(gContactStartedCallback, [](btPersistentManifold* const& m) {
        // Bullet calls this once a manifold has its first point, so point 0 exists. It is copied
        // because later points or the final refresh may change it.
        auto& pair = *static_cast<Pair*>(current);
        pair.started = m;
        pair.first = m->getContactPoint(0);
    });
    auto collide = [&](size_t i) {
        sharing = this;
        current = &colliding[ours[i]];
        Collide(colliding[ours[i]], info);
        sharing = nullptr;
    };
    workers.ForEach(ours.size(), pairsAtATime, collide);
    // Restored before the last pass, so that Bullet's own algorithms report to it directly when
    // their turn comes.
    gContactStartedCallback = report;

    for (Pair& pair : colliding) {
        if (!pair.ours) {
            Collide(pair, info);
            continue;
        }
        if (pair.made) {
            // Bullet uses this index to take a released manifold off the list, so it must equal
            // the place the manifold is pushed to.
            pair.made->m_index1a = m_manifoldsPtr.size();
            m_manifoldsPtr.push_back(pair.made);
        }
        if (pair.started && report) {
            btManifoldPoint& point = pair.started->getContactPoint(0);
            std::swap(point, pair.first);
            report(pair.started);
            // Gives the manifold back the point it held before the report.
            std::swap(point, pair.first);
        }
    }
}

btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    if (sharing != this) return btCollisionDispatcher::getNewManifold(a, b);
    // Held over both the base call and the removal, so that the last entry is the one just added.
    const std::scoped_lock guard(making);
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    m_manifoldsPtr.pop_back();  // Listed later, in the order of the pairs.
    static_cast<Pair*>(current)->made = manifold;
    return manifold;
}

void Dispatcher::Collide(Pair& pair, const btDispatcherInfo& info) {
    btCollisionObject &a = ObjectOf(pair.pair->m_pProxy0), &b = ObjectOf(pair.pair->m_pProxy1);
    const btCollisionObjectWrapper first(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper second(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    btManifoldResult result(&first, &second);
    pair.pair->m_algorithm->processCollision(&first, &second, info, &result);
}

}  // namespace Simulation
