/*
 * Gives each shape a batch by remembering, for each grid cell, the last batch that touched it.
 */
#include "engine/draw/Batcher.h"

void Batcher::Begin(const Rect& area) {
    origin = area.min;
    cellsPerUnit = Vector2{columns, rows} / glm::max(area.size(), 1e-3f);
    lastBatch.assign(columns * rows, 0);
    kinds.clear();
}

size_t Batcher::Add(const Rect& bounds, uintptr_t kind) {
    const auto cellOf = [&](Vector2 p) {
        // Shapes that reach outside the area count in the cells at its edge.
        return glm::clamp(Vector2Int((p - origin) * cellsPerUnit), {0, 0}, Vector2Int{columns - 1, rows - 1});
    };
    const Vector2Int from = cellOf(bounds.min), to = cellOf(bounds.max);
    const auto rowAt = [&](int y) {
        return std::span(&lastBatch[size_t(y * columns + from.x)], size_t(to.x - from.x + 1));
    };

    // The search starts at the latest batch under the shape. Over batch 1 of kinds A, B, another A
    // cannot join batch 0 and opens batch 2.
    size_t batch = 0;
    for (int y = from.y; y <= to.y; ++y) batch = std::max<size_t>(batch, std::ranges::max(rowAt(y)));
    while (batch < kinds.size() && kinds[batch] != kind) ++batch;
    if (batch == kinds.size()) kinds.push_back(kind);
    for (int y = from.y; y <= to.y; ++y) std::ranges::fill(rowAt(y), uint16_t(batch));
    return batch;
}
