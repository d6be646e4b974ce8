#pragma once

#include "engine/physics/LayerMask.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <span>
#include <vector>

namespace Simulation {

class Actor;

/// The broad phase: keeps the pairs of actors whose boxes overlap and that may collide. It sweeps along x, layer
/// against layer, so thousands of pieces that ignore each other are never compared; Bullet's own trees would find all
/// those pairs first and filter them afterwards, and would search every pair for each body that leaves.
class PairFinder {
public:
    PairFinder();

    btOverlappingPairCache& pairs() { return cache; }
    void SetLayerCollisions(int layer, LayerMask others);
    LayerMask collidesWith(int layer) const { return matrix[layer]; }
    bool MayCollide(const Actor& a, const Actor& b) const;

    void AddPairs(std::span<Actor* const> actors);
    /// Drops the pairs that no longer hold, and wakes what touches a disturbed actor.
    void DropPairs(btDispatcher& dispatcher);

private:
    struct Box {
        float minX, maxX, minY, maxY, minZ, maxZ;
        Actor* actor;
    };
    using Boxes = std::vector<Box>;

    void SweepWithin(const Boxes& boxes);
    void SweepBetween(const Boxes& a, const Boxes& b);
    /// Pairs `box` with those of `others`, from `first` on, that start before it ends.
    void Sweep(const Box& box, const Boxes& others, size_t first);

    btHashedOverlappingPairCache cache;
    std::array<LayerMask, LayerMask::layerCount> matrix;
    std::array<Boxes, LayerMask::layerCount> moving, fixed;  ///< By layer, sorted by `minX`.
};

}  // namespace Simulation
