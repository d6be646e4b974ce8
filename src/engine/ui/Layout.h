#pragma once

#include "engine/ui/Element.h"

/// Places its node's children, in their order, in every frame in which it is on show.
class Layout : public Element {
public:
    /// What the children and the padding needed when it last ran.
    Vector2 preferredSize() const { return preferred; }

    Insets padding;
    Vector2 spacing;
    Vector2 alignment{0.5f};  ///< Where the children stand in the room left over: (0, 1) is the top left.
    /// Its rectangle takes the preferred size along that axis.
    bool fitsWidth = false, fitsHeight = false;

protected:
    /// The rectangles to place.
    std::span<RectTransform* const> Items();
    /// Records the children's extent, fits to it, and returns the room inside the padding.
    Rect FitAround(Vector2 extent);

private:
    std::vector<RectTransform*> items;
    Vector2 preferred;
};
