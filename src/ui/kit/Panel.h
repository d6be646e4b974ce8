#pragma once

#include "engine/ui/Graphic.h"
#include "ui/kit/Plate.h"

/// A plate in a canvas: a popup's frame, a tile, a row, a well, a pill.
class Panel : public Graphic {
public:
    explicit Panel(const Plate& plate) : plate(plate) {}

    Plate plate;

private:
    void Draw(DrawList& list, const Rect& area) override { plate.Draw(list, area); }
};
