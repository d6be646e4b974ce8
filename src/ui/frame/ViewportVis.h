#pragma once

#include "engine/scene/Component.h"

class RectTransform;

/// On an item of a long list: it is inactive while it is out of sight, and its layout keeps its place.
class ViewportVis : public Component {
public:
    void SetRect(RectTransform& viewport);
    /// Switches the item only when its visibility has changed, unless `force`d.
    void UpdateVis(bool force = false);

private:
    Ref<RectTransform> viewportRect;
    bool prevState = true;
};
