/*
 * Looks up an element's rectangle once and keeps it, and climbs from there to see whether anything
 * above is hidden and a canvas is at the top.
 */
#include "engine/ui/Element.h"

#include "engine/ui/Canvas.h"

RectTransform& Element::rect() const {
    if (!ownRect) ownRect = &RectTransform::Of(node());
    return *ownRect;
}

bool Element::shown() const {
    if (!running()) return false;
    RectTransform* top = &rect();
    while (!top->hidden() && top->parent()) top = top->parent();
    return !top->hidden() && top->node().Get<Canvas>();
}
