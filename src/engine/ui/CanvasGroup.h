#pragma once

#include "engine/draw/DrawList.h"
#include "engine/ui/Element.h"

/// Fades or greys its node and all below it, and can keep taps from them. Invisible things still take taps.
class CanvasGroup : public Element {
public:
    void Affect(DrawList& list) override {
        list.state.alpha *= alpha;
        list.state.grey = std::max(list.state.grey, grey);
    }
    bool Admits(Vector2) const override { return takesTaps; }

    float alpha = 1;
    float grey = 0;  ///< 1 drains all colour.
    bool takesTaps = true;
};
