#pragma once

#include "engine/core/Math.h"

#include <vector>

/// Sorts shapes into few batches without changing the picture: a shape joins the earliest batch of its kind that is
/// not drawn before anything it overlaps. Overlap is judged on a coarse grid.
class Batcher {
public:
    /// `area` holds all the shapes to come.
    void Begin(const Rect& area);
    /// Takes the shapes back to front, and returns each one's batch.
    size_t Add(const Rect& bounds, uintptr_t kind);
    size_t batchCount() const { return kinds.size(); }

private:
    static constexpr int columns = 64, rows = 96;

    Vector2 origin, cellsPerUnit;
    std::vector<uint16_t> lastBatch;  ///< For each cell.
    std::vector<uintptr_t> kinds;     ///< For each batch.
};
