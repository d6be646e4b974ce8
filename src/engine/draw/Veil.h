#pragma once

#include "engine/draw/DrawList.h"

/// What the large plain shapes of a list hide, so that it need not be drawn.
class Veil {
public:
    Veil(const DrawList& list, const Rect& screen);

    /// How much of the picture under the list is left by the backdrops that fill the screen: 0 under an opaque page.
    float showsThrough() const { return share; }
    /// Whether the primitive at `index` lies wholly under the list's largest opaque rectangle.
    bool Hides(size_t index, const Rect& bounds) const;

private:
    Rect screen, cover;
    size_t coverIndex = 0;
    float share = 1;
};
