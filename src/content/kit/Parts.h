#pragma once

#include "content/kit/Site.h"

/// The kinds of part that content files are written in. docs/content.md lists their keys.
///
/// A block finds its footing with short rays from the middle of its underside: one straight down, the others sideways
/// just below it, no further than its own width. So structures are laid in level courses, each block over one of the
/// course below or spanning to one, and nothing but glass is laid on glass.
namespace Parts {

// Single solids (Primitives.cpp).
void Block(const Site& site, const Spec& spec);
void Drum(const Site& site, const Spec& spec);
void Ball(const Site& site, const Spec& spec);
void Beam(const Site& site, const Spec& spec);
void Prism(const Site& site, const Spec& spec);
void Torus(const Site& site, const Spec& spec);
void Lattice(const Site& site, const Spec& spec);

// Courses on a rectangle (SquareCourses.cpp) and on a circle (RoundCourses.cpp).
void Walls(const Site& site, const Spec& spec);
void Hip(const Site& site, const Spec& spec);
void Tower(const Site& site, const Spec& spec);
void Cone(const Site& site, const Spec& spec);
void Dome(const Site& site, const Spec& spec);

// What spans a gap (Spans.cpp).
void Gable(const Site& site, const Spec& spec);
void Flat(const Site& site, const Spec& spec);
void Arch(const Site& site, const Spec& spec);

// Parts made of parts (Composites.cpp).
void Group(const Site& site, const Spec& spec);
void Stack(const Site& site, const Spec& spec);
void Piece(const Site& site, const Spec& spec);
void Heavy(const Site& site, const Spec& spec);
void Decal(const Site& site, const Spec& spec);
void Marker(const Site& site, const Spec& spec);

// For scenery (Landscape.cpp).
void Patch(const Site& site, const Spec& spec);
void Road(const Site& site, const Spec& spec);
void Range(const Site& site, const Spec& spec);
void Scatter(const Site& site, const Spec& spec);

inline constexpr float cellSize = 12;  ///< The usual side of a block.

/// How many blocks of about `cell` fill `length`.
inline int CellsIn(float length, float cell) {
    return int(std::clamp(std::round(length / cell), 1.0f, 64.0f));
}

}  // namespace Parts
