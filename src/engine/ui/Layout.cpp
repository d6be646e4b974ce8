/*
 * Gathers the children that take part and sizes the rectangle around their extent and padding, for
 * the layouts built on it.
 */
#include "engine/ui/Layout.h"

std::span<RectTransform* const> Layout::Items() {
    items.clear();
    for (Node* child : node().children()) {
        RectTransform& item = RectTransform::Of(*child);
        if (!item.ignoresLayout && (child->active() || item.keepsPlace)) items.push_back(&item);
    }
    // Valid until the next call, which refills `items`.
    return items;
}

Rect Layout::FitAround(Vector2 extent) {
    preferred = extent + padding.total();
    const Vector2 size = rect().size();
    if (fitsWidth || fitsHeight) rect().SetSize({fitsWidth ? preferred.x : size.x, fitsHeight ? preferred.y : size.y});
    return padding.Inside(rect().rect());
}
