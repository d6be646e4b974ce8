/*
 * Places the children in two passes: the first sums fixed sizes and counts stretching children,
 * the second hands out the room.
 */
#include "engine/ui/LineLayout.h"

void LineLayout::Arrange() {
    const int along = direction == row ? 0 : 1, across = 1 - along;
    const auto children = Items();

    Vector2 extent;
    int flexible = 0;
    for (const RectTransform* child : children) {
        flexible += child->Stretches(along);
        if (!child->Stretches(along)) extent[along] += child->size()[along];
        if (!child->Stretches(across)) extent[across] = std::max(extent[across], child->size()[across]);
    }
    if (!children.empty()) extent[along] += spacing[along] * float(children.size() - 1);

    const Rect room = FitAround(extent);
    const float spare = room.size()[along] - extent[along];
    // In a room 300 long, a fixed child of 100 and two stretching ones with spacing 10 have an
    // extent of 120, so the spare 180 gives each 90. With none stretching, the alignment splits
    // the spare, even a negative one.
    const float share = flexible > 0 ? std::max(spare, 0.0f) / float(flexible) : 0;
    const float start = room.min[along] + (spare - share * float(flexible)) * alignment[along];
    const float length = extent[along] + share * float(flexible);

    float done = 0;
    for (RectTransform* child : children) {
        Vector2 size = child->size(), corner;
        if (child->Stretches(along)) size[along] = share;
        if (child->Stretches(across)) size[across] = room.size()[across];
        // A column counts down from the far end, since y grows upwards.
        corner[along] = start + (direction == row ? done : length - done - size[along]);
        corner[across] = room.min[across] + (room.size()[across] - size[across]) * alignment[across];
        child->Place({corner, corner + size});
        done += size[along] + spacing[along];
    }
}
