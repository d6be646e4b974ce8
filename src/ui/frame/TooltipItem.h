#pragma once

#include "engine/ui/Element.h"

/// On a speech bubble: slides it sideways until it is inside the window, while its point stays where it was put.
class TooltipItem : public Element {
public:
    /// `pointAt` is where along the bubble the point stands when there is room.
    explicit TooltipItem(float pointAt = 0.5f) : pointAt(pointAt) {}

    /// Turns the bubble to hang below its point, or to stand above it.
    void SetPointsUp(bool up);
    void Arrange() override;

private:
    float pointAt;
};
