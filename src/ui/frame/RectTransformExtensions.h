#pragma once

#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

/// From the bottom-left corner to the top-right one, on the screen.
inline Rect GetWorldRect(const RectTransform& rectTransform) {
    return rectTransform.worldRect();
}

/// Whether `other` lies inside `rectTransform` on the screen, edges included.
inline bool FullyContains(const RectTransform& rectTransform, const RectTransform& other) {
    const Rect outer = GetWorldRect(rectTransform), inner = GetWorldRect(other);
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace RectTransformExtensions
