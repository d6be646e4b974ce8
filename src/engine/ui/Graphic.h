#pragma once

#include "engine/draw/DrawList.h"
#include "engine/ui/Element.h"

/// Something drawn in its node's rectangle. A subclass paints as many layers as it likes in `Draw`.
class Graphic : public Element {
public:
    void Paint(DrawList& list) override;
    Hit HitAt(Vector2 point) const override;

    Color color;             ///< Multiplies whatever it draws.
    bool takesTaps = false;  ///< It stops taps, and hands them to the nearest control at or above it.

protected:
    virtual void Draw(DrawList& list, const Rect& area) = 0;
};

/// A box with round corners, a pill or a disc.
class FlatShape : public Graphic {
public:
    explicit FlatShape(BoxStyle style = {}) : style(style) {}

    BoxStyle style;

private:
    void Draw(DrawList& list, const Rect& area) override { list.Box(area, style); }
};

/// A one-off drawing that needs no class of its own.
class Drawing : public Graphic {
public:
    using Painter = std::function<void(DrawList&, const Rect& area)>;

    explicit Drawing(Painter painter) : painter(std::move(painter)) {}

private:
    void Draw(DrawList& list, const Rect& area) override { painter(list, area); }

    Painter painter;
};
