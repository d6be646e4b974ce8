#pragma once

#include "engine/core/Color.h"

/// Repeats over a face at a fixed size in units, a whole number of times, and takes the face's colour.
enum class Pattern : uint8_t {
    none,
    brick,
    planks,  ///< Lying boards.
    boards,  ///< Standing boards.
    stone,
    roofTiles,
    glassGrid,  ///< Blue panes in a frame of the face's colour.
    corrugated,
    stripes,  ///< Lying white bands.
    hazard,   ///< Slanted ink bands.
    panels,   ///< Riveted plates.
    lattice,  ///< Paper panes in a frame of the face's colour.
    straw,
    patches,  ///< Large lighter and darker blotches, for the ground.
    cobbles,
    checker,
    dots,
};

/// A picture drawn once over the middle of a face.
enum class Decal : uint8_t {
    none,
    window,
    litWindow,
    archWindow,
    porthole,
    slit,
    door,
    barnDoor,
    clock,
    target,
    crate,
    trim,  ///< A cream band along the top.
};

/// How a face is painted.
struct Surface {
    Color color;
    Pattern pattern = Pattern::none;
    Decal decal = Decal::none;
    bool edges = false;  ///< Light top and left rims and dark bottom and right ones, as on a toy block.
    bool tinted = true;  ///< False keeps it as it is under any material's tint and pattern.
};
