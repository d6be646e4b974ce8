#include "ui/frame/ViewportVis.h"

#include "engine/ui/RectTransform.h"

void ViewportVis::SetRect(RectTransform& viewport) {
    viewportRect = viewport;
    RectTransform::Of(node()).keepsPlace = true;
}

void ViewportVis::UpdateVis(bool force) {
    if (!viewportRect) return;
    // Overlap rather than corners, or an item taller than a low window would vanish while it fills the view.
    const bool isVisible = viewportRect->worldRect().Overlaps(RectTransform::Of(node()).worldRect());
    if (std::exchange(prevState, isVisible) != isVisible || force) node().SetActive(isVisible);
}
