/*
 * Hit test for controls: the rectangle itself is `inside`, and the margin that widens it to
 * `minTapSize` is `near`.
 */
#include "engine/ui/Control.h"

Element::Hit Control::HitAt(Vector2 point) const {
    const Rect area = rect().rect();
    if (area.Contains(point)) return Hit::inside;
    const Vector2 reach = glm::max(area.size(), minTapSize) * 0.5f;
    return Rect{area.center() - reach, area.center() + reach}.Contains(point) ? Hit::near : Hit::miss;
}
