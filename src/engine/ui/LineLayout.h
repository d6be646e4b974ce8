#pragma once

#include "engine/ui/Layout.h"

/// A row from left to right, or a column from the top down. A child keeps its size along an axis unless its anchors
/// stretch there: across the line it then fills the room, and along it such children share what the others leave.
class LineLayout : public Layout {
public:
    enum Direction { row, column };

    explicit LineLayout(Direction direction) : direction(direction) {}

    void Arrange() override;

    const Direction direction;
};
