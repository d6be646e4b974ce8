/*
 * Moves the pivot along the bubble, which shifts the bubble around its fixed point.
 */
#include "ui/frame/TooltipItem.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

void TooltipItem::SetPointsUp(bool up) {
    if (up == (rect().pivot().y > 0)) return;
    rect().SetPivot({rect().pivot().x, up ? 1 : 0});
    Insets& padding = node().Get<Layout>()->padding;
    std::swap(padding.top, padding.bottom);
}

void TooltipItem::Arrange() {
    constexpr float margin = 0.02f, corner = 0.09f;  // Shares of the bubble's width.
    const float width = rect().worldRect().size().x, x = node().position().x;
    if (width <= 0) return;
    const float roomLeft = x / width - margin,
                roomRight = (float(Platform::Instance->screenSize().x) - x) / width - margin;
    // For a 400-pixel bubble at x = 100 in a 1000-pixel window, `roomLeft` is 0.25 - 0.02 = 0.23,
    // so a pivot wanted at 0.5 becomes 0.23 and the left edge stands 8 pixels in.
    const float pivot = std::clamp(std::min(std::max(pointAt, 1 - roomRight), roomLeft), corner, 1 - corner);
    if (pivot != rect().pivot().x) rect().SetPivot({pivot, rect().pivot().y});
}
