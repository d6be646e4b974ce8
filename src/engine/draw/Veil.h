#pragma once

#include "engine/draw/DrawList.h"

/// How much the backdrops that a list spreads over the whole screen hide.
struct Veil {
    Veil(const DrawList& list, const Rect& screen);

    float showsThrough = 1;  ///< Of what was drawn before the list: 0 under an opaque page.
    size_t firstSeen = 0;    ///< The primitives before this one lie under an opaque page.
};
