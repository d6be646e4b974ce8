/*
 * Splits the children into rows, shrinks cells and gaps if asked, and places each row by the
 * alignment.
 */
#include "engine/ui/GridLayout.h"

void GridLayout::Arrange() {
    const auto children = Items();
    const int count = int(children.size());
    const Vector2 available = rect().size() - padding.total();
    // A row of n cells has n - 1 gaps, so one more gap is added before dividing: a width of 430
    // with cells of 100 and gaps of 10 gives 440.01 / 110, so 4. The 0.01 absorbs rounding.
    const int fitting = int((available.x + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    // At least 1, even without children, because the row count divides by it.
    const int perRow = std::max(1, std::min(columns > 0 ? columns : fitsWidth ? count : fitting, count));
    const Vector2 cells(perRow, (count + perRow - 1) / perRow);
    const Vector2 extent = count > 0 ? cells * (cellSize + spacing) - spacing : Vector2{};

    float scale = 1;
    if (shrinks && count > 0) {
        if (!fitsWidth) scale = std::min(scale, available.x / extent.x);
        if (!fitsHeight) scale = std::min(scale, available.y / extent.y);
    }
    const Rect room = FitAround(extent * scale);
    const Vector2 cell = cellSize * scale, pitch = (cellSize + spacing) * scale;
    const float top = room.max.y - (room.size().y - extent.y * scale) * (1 - alignment.y);
    for (int i = 0; i < count; ++i) {
        // The last row may be shorter: 7 children at 3 to a row leave 1, aligned by its own width.
        const int row = i / perRow, inRow = std::min(perRow, count - row * perRow);
        const float left = room.min.x + (room.size().x - float(inRow - 1) * pitch.x - cell.x) * alignment.x;
        const Vector2 corner{left + float(i % perRow) * pitch.x, top - float(row) * pitch.y - cell.y};
        children[i]->Place({corner, corner + cell});
    }
}
