/*
 * Keeps Bullet's pair cache in step with the actors' boxes by sorting them along x and sweeping
 * through them. `AddPairs` only adds and `DropPairs` only removes, so the cache is right only when
 * both have run on up-to-date proxy boxes. Both go by the same layer matrix, which has to stay
 * symmetrical.
 */
#include "engine/physics/bullet/PairFinder.h"

#include "engine/physics/bullet/Actor.h"

#include <LinearMath/btAabbUtil2.h>

namespace Simulation {

PairFinder::PairFinder() {
    matrix.fill(LayerMask::All());
}

void PairFinder::SetLayerCollisions(int layer, LayerMask others) {
    for (int other = 0; other < LayerMask::layerCount; ++other) {
        // Writes the column as well as the row, so that either layer gives the same answer. With
        // `layer` 2 and `others` holding just 0, row 0 gains bit 2 and the other rows lose it.
        matrix[other].bits = (matrix[other].bits & ~(1u << layer)) | uint32_t(others.Has(other)) << layer;
    }
    matrix[layer] = others;
}

bool PairFinder::MayCollide(const Actor& a, const Actor& b) const {
    return matrix[a.layer].Has(b.layer) && !a.Ignores(b);
}

void PairFinder::AddPairs(std::span<Actor* const> actors) {
    for (auto* group : {&moving, &fixed}) {
        for (Boxes& boxes : *group) boxes.clear();
    }
    for (Actor* actor : actors) {
        const btVector3 &min = actor->proxy.m_aabbMin, &max = actor->proxy.m_aabbMax;
        (actor->isDynamic() ? moving : fixed)[actor->layer].push_back(
            {min.x(), max.x(), min.y(), max.y(), min.z(), max.z(), actor});
    }
    for (auto* group : {&moving, &fixed}) {
        for (Boxes& boxes : *group) std::ranges::sort(boxes, {}, &Box::minX);
    }

    for (int layer = 0; layer < LayerMask::layerCount; ++layer) {
        if (moving[layer].empty()) continue;
        for (int other = 0; other < LayerMask::layerCount; ++other) {
            if (!matrix[layer].Has(other)) continue;
            // Fixed actors are never swept against each other. Moving ones of two layers meet
            // once, from the lower: layers 1 and 3 are swept at `layer` 1, and `layer` 3 then
            // takes only the fixed ones of 1.
            SweepBetween(moving[layer], fixed[other]);
            if (other == layer) SweepWithin(moving[layer]);
            if (other > layer) SweepBetween(moving[layer], moving[other]);
        }
    }
}

void PairFinder::SweepWithin(const Boxes& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) Sweep(boxes[i], boxes, i + 1);
}

void PairFinder::SweepBetween(const Boxes& a, const Boxes& b) {
    // The box that starts first is swept against what remains of the other list, so each pair
    // comes up once. On a tie `b` goes first and still meets `a[i]`.
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i].minX < b[j].minX) {
            Sweep(a[i++], b, j);
        } else {
            Sweep(b[j++], a, i);
        }
    }
}

void PairFinder::Sweep(const Box& box, const Boxes& others, size_t first) {
    // Relies on the boxes from `first` on being sorted and starting no earlier than `box`: the
    // first to start beyond its end rules out the rest.
    for (size_t i = first; i < others.size() && others[i].minX <= box.maxX; ++i) {
        const Box& other = others[i];
        // One branch rather than four that cannot be predicted.
        const bool apart =
            (other.minY > box.maxY) | (other.maxY < box.minY) | (other.minZ > box.maxZ) | (other.maxZ < box.minZ);
        if (apart || box.actor->Ignores(*other.actor)) continue;
        // A pair already in the cache is kept as it is, with its contacts.
        cache.addOverlappingPair(&box.actor->proxy, &other.actor->proxy);
    }
}

void PairFinder::DropPairs(btDispatcher& dispatcher) {
    btBroadphasePairArray& all = cache.getOverlappingPairArray();
    // Removal moves the last pair into the gap; going backwards, that one has been looked at
    // already.
    for (int i = all.size(); i-- > 0;) {
        btBroadphaseProxy &first = *all[i].m_pProxy0, &second = *all[i].m_pProxy1;
        Actor &a = Actor::Of(first), &b = Actor::Of(second);
        // Waking comes before the removal, since the pair is what tells who was touching the
        // disturbed actor.
        if (a.disturbed && b.isDynamic()) b.Wake();
        if (b.disturbed && a.isDynamic()) a.Wake();
        const bool holds = a.inWorld() && b.inWorld() && !a.reshaped && !b.reshaped &&
                           (a.isDynamic() || b.isDynamic()) && MayCollide(a, b) &&
                           TestAabbAgainstAabb2(first.m_aabbMin, first.m_aabbMax, second.m_aabbMin, second.m_aabbMax);
        if (!holds) cache.removeOverlappingPair(&first, &second, &dispatcher);
    }
}

}  // namespace Simulation
