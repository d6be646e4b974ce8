/*
 * Gathers the items once, then checks each against this node's rectangle late in the frame while
 * enabled.
 */
#include "ui/frame/ViewportOptimizer.h"

#include "engine/ui/RectTransform.h"
#include "ui/frame/ViewportVis.h"

void ViewportOptimizer::PrepareViewportOptimizer() {
    viewportVis.clear();
    for (ViewportVis* item : node().GetAllInChildren<ViewportVis>(Inactive::include)) {
        item->SetRect(RectTransform::Of(node()));
        viewportVis.push_back(item);
    }
}

void ViewportOptimizer::ViewportOptimization(bool value) {
    SetEnabled(value);
    if (!value) return;
    // Layout comes first so that the check sees current rectangles; forcing sets every item, even
    // one whose stored state has not changed.
    RectTransform::Of(node()).LayOut();
    UpdateVis(true);
}

void ViewportOptimizer::UpdateVis(bool force) {
    for (ViewportVis* item : viewportVis) {
        if (item) item->UpdateVis(force);
    }
}
