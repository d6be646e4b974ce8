#pragma once

#include "content/kit/Assembly.h"

class Spec;

/// How a bare solid is made into a block: its colour, surface and substance.
struct Finish {
    Color color;
    Substance substance = Substance::brick;
    Pattern pattern = Pattern::none;  ///< Covers the open sides.
    bool edges = true;
    bool loose = false;
    Shading shading = Shading::lit;

    /// From the inherited keys. `index` picks from a list of colours.
    static Finish Read(const Spec& spec, int index);

    Shape Dress(Solid solid) const;
};
