#pragma once

#include "engine/draw/DrawList.h"
#include "engine/ui/Element.h"

/// Cuts its children off at its rectangle, for drawing and for taps.
class Mask : public Element {
public:
    void Enclose(DrawList& list) override { list.ClipTo(area(), radius); }
    bool Admits(Vector2 point) const override { return area().Contains(point); }

    Insets insets;  ///< Negative ones leave room for what juts out.
    float radius = 0;

private:
    Rect area() const { return insets.Inside(rect().rect()); }
};
