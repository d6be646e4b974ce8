#pragma once

#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

/// Whether `other` lies inside `rectTransform` on the screen, edges included.
inline bool FullyContains(const RectTransform& rectTransform, const RectTransform& other) {
    const Rect outer = rectTransform.worldRect(), inner = other.worldRect();
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace RectTransformExtensions
