#pragma once

#include "engine/core/Workers.h"

#include <btBulletCollisionCommon.h>

#include <mutex>
#include <vector>

namespace Simulation {

/// Bullet's dispatcher, with the contacts of our own pair algorithms found on several threads: each of them writes
/// only its own pair's manifold. What the pairs share keeps the order that one thread would give it: algorithms are
/// made, Bullet's own algorithms run, new manifolds are listed and contacts are reported pair by pair. So the motion
/// does not depend on the threads.
class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration& configuration);

    /// Stands in for `dispatchAllCollisionPairs`, for discrete steps.
    void FindContacts(btOverlappingPairCache& pairs, const btDispatcherInfo& info, Workers& workers);

    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;

private:
    struct Pair {
        btBroadphasePair* pair;
        bool ours;                                ///< Its algorithm is one of ours, and may run on another thread.
        btPersistentManifold* made = nullptr;     ///< By it on another thread, not yet listed.
        btPersistentManifold* started = nullptr;  ///< Whose first contact it found on another thread.
        btManifoldPoint first;                    ///< That contact, as it was when found.
    };

    static void Collide(Pair& pair, const btDispatcherInfo& info);

    std::vector<Pair> colliding;  ///< In the order of the pair cache.
    std::vector<size_t> ours;     ///< Into `colliding`.
    std::mutex making;            ///< For manifolds made on several threads.
};

}  // namespace Simulation
