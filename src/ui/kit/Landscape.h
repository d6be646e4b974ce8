#pragma once

#include "engine/ui/Graphic.h"

/// Drifting clouds, two rows of hills and a meadow with a road, as wide as its rectangle.
class Landscape : public Graphic {
public:
    explicit Landscape(float groundHeight) : groundHeight(groundHeight) {}

private:
    void Draw(DrawList& list, const Rect& area) override;

    float groundHeight;
};
