/*
 * Finds the link under a point by shifting it from pivot space to the label layout's bottom-left
 * origin.
 */
#include "engine/ui/LinkArea.h"

#include "engine/ui/Label.h"

std::optional<std::string> LinkArea::LinkAt(Vector2 localPoint) const {
    const auto* label = node().Get<Label>();
    return label ? label->layout().LinkAt(localPoint - rect().rect().min) : std::nullopt;
}

void LinkArea::OnTap(Vector2 point) {
    if (const auto id = LinkAt(rect().ToLocal(point)); id && interactable()) onLink(*id);
}
