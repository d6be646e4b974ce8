#pragma once

#include "engine/draw/DrawList.h"
#include "engine/ui/Element.h"

/// Fades an item of an upright list as it leaves the viewport, so that the mask seems to cut nothing off.
class EdgeFade : public Element {
public:
    explicit EdgeFade(RectTransform& viewport) : viewport(viewport) {}

    void Affect(DrawList& list) override {
        const Rect view = viewport->worldRect(), own = rect().worldRect();
        const float outside = std::max(own.max.y - view.max.y, view.min.y - own.min.y) / own.size().y;
        list.state.alpha *= 1 - InverseLerp(0.1f, 0.45f, outside);
    }

private:
    Ref<RectTransform> viewport;
};
