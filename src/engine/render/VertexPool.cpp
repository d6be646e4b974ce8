#include "engine/render/VertexPool.h"

namespace {

constexpr size_t toleratedWaste = 20'000;  ///< Vertices.
constexpr uint32_t joinedGap = 256;        ///< Sending this many vertices again is cheaper than another call.
/// Enough for a town and all its debris: growing would copy the pool and send it again, in the middle of a blast.
constexpr size_t expectedVertices = 200'000;

}  // namespace

std::span<WorldVertex> VertexPool::Write(Slot& slot, size_t count) {
    if (!Holds(slot) || slot.count != count) {
        Release(slot);
        slot = {{uint32_t(all.size()), uint32_t(count)}, epoch};
        all.resize(all.size() + count);
    }
    slot.version = ++writes;
    changed.push_back(slot);
    return {all.data() + slot.first, count};
}

void VertexPool::Release(Slot& slot) {
    if (Holds(slot)) released += slot.count;
    slot = {};
}

void VertexPool::Begin() {
    if (all.capacity() == 0) {
        all.resize(expectedVertices);  // Touches the memory now, while the loading screen is up.
        all.clear();
    }
    Changes();  // Keeps the list short while pictures are built and never drawn.
    if (released < toleratedWaste || released < all.size() / 3) return;
    all.clear();
    changed.clear();
    released = 0;
    ++epoch;
}

std::span<const VertexPool::Range> VertexPool::Changes() {
    std::ranges::sort(changed, {}, &Range::first);
    size_t kept = 0;
    for (const Range& range : changed) {
        if (kept > 0 && range.first <= changed[kept - 1].first + changed[kept - 1].count + joinedGap) {
            Range& last = changed[kept - 1];
            last.count = std::max(last.count, range.first + range.count - last.first);
        } else {
            changed[kept++] = range;
        }
    }
    changed.resize(kept);
    return changed;
}
