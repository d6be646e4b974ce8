#pragma once

#include "engine/render/WorldVertex.h"

#include <span>
#include <vector>

/// The world-space vertices of every mesh in view, kept from one picture to the next in a single buffer.
class VertexPool {
public:
    struct Range {
        uint32_t first = 0, count = 0;
    };
    struct Slot : Range {
        uint32_t epoch = 0;
        uint32_t version = 0;  ///< No two writes to the pool share one.
    };

    /// Whether `slot` still has its vertices.
    bool Holds(const Slot& slot) const { return slot.epoch == epoch; }
    /// Room for `count` vertices in `slot`, to be filled before the picture is drawn.
    std::span<WorldVertex> Write(Slot& slot, size_t count);
    void Release(Slot& slot);
    /// Begins a picture. Once much of the pool is released it starts afresh, and no slot holds any longer.
    void Begin();

    const std::vector<WorldVertex>& vertices() const { return all; }
    /// For `PlacementQueue`, which fills what `Write` made room for.
    std::vector<WorldVertex>& storage() { return all; }
    /// What was written since `MarkUploaded`, in order, with close ranges joined.
    std::span<const Range> Changes();
    void MarkUploaded();

private:
    static constexpr uint32_t pageSize = 256;  ///< Vertices. Sending this many again is cheaper than another call.

    std::vector<WorldVertex> all;
    std::vector<uint64_t> dirtyPages;  ///< One bit for each page written to.
    std::vector<Range> changed;
    size_t released = 0;
    uint32_t epoch = 1, writes = 0;
};
