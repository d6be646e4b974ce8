/*
 * Turns a finger's place between the end margins into a value, and reports it only when changed.
 */
#include "engine/ui/Slider.h"

void Slider::OnDrag(Vector2 point) {
    const Rect travel = Insets{endMargin, 0}.Inside(rect().rect());
    const float wanted = InverseLerp(travel.min.x, travel.max.x, rect().ToLocal(point).x);
    if (!interactable() || wanted == current) return;
    current = wanted;
    if (onChanged) onChanged(current);
}
