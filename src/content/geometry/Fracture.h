#pragma once

#include "content/geometry/Shape.h"

/// Cuts `shape` into at most `count` Voronoi cells that fill it exactly. Its faces and paintwork stay on the cells
/// they fall to; the broken faces get a darker shade of the solid's colour. The same shape always breaks the same way.
std::vector<Shape> Fracture(const Shape& shape, int count);
