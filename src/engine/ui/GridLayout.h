#pragma once

#include "engine/ui/Layout.h"

/// Gives every child the same cell, row by row from the top left. Each row is aligned on its own.
class GridLayout : public Layout {
public:
    void Arrange() override;

    Vector2 cellSize{100, 100};
    int columns = 0;       ///< 0 for as many as its width holds.
    bool shrinks = false;  ///< Cells and gaps get smaller when they would not fit otherwise.
};
