#pragma once

#include "engine/ui/Graphic.h"

/// What lies behind a menu, from edge to edge. All but `none` stop taps.
class Backdrop : public Graphic {
public:
    enum Look {
        none,
        dim,          ///< Behind popups.
        celebration,  ///< The same with turning rays.
        town,         ///< A blue veil over the home town.
        page,
        event,  ///< Purple, with turning rays.
        sky,
    };

    explicit Backdrop(Look look);

    Look look;
    float raysHeight = 0.62f;  ///< Where the rays meet, as a share of the height.

private:
    void Draw(DrawList& list, const Rect& area) override;
    /// The pages' faint clouds, in the page's own colours.
    static void Clouds(DrawList& list, const Rect& area, const Fill& fill);
};
