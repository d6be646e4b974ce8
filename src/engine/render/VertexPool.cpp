#include "engine/render/VertexPool.h"

namespace {

constexpr size_t toleratedWaste = 20'000;  ///< Vertices.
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
    if (count > 0) {
        const uint32_t last = (slot.first + slot.count - 1) / pageSize;
        if (dirtyPages.size() <= last / 64) dirtyPages.resize(last / 64 + 1);
        for (uint32_t page = slot.first / pageSize; page <= last; ++page) dirtyPages[page / 64] |= 1ull << page % 64;
    }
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
        dirtyPages.resize(expectedVertices / pageSize / 64 + 1);
        changed.reserve(expectedVertices / pageSize);
    }
    if (released < toleratedWaste || released < all.size() / 3) return;
    all.clear();
    MarkUploaded();
    released = 0;
    ++epoch;
}

void VertexPool::MarkUploaded() {
    std::ranges::fill(dirtyPages, 0);
    changed.clear();
}

std::span<const VertexPool::Range> VertexPool::Changes() {
    // Pages one clean page apart are sent as one.
    changed.clear();
    const auto pages = uint32_t(dirtyPages.size() * 64);
    for (uint32_t page = 0; page < pages; ++page) {
        const uint64_t word = dirtyPages[page / 64] >> page % 64;
        if (word == 0) {
            page |= 63;
            continue;
        }
        if (!(word & 1)) continue;
        const uint32_t first = page * pageSize, end = std::min((page + 1) * pageSize, uint32_t(all.size()));
        if (first >= end) break;
        if (!changed.empty() && first <= changed.back().first + changed.back().count + pageSize) {
            changed.back().count = end - changed.back().first;
        } else {
            changed.push_back({first, end - first});
        }
    }
    return changed;
}
