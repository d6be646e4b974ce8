#pragma once

#include "engine/core/Math.h"

#include <vector>

/// A smooth closed path through world points. A place on it is its share of the length, 0..1, and wraps.
class Spline {
public:
    /// Needs at least three points.
    explicit Spline(const std::vector<Vector3>& points);
    /// A level circle that starts on the -z side of `center` and heads for -x, so that its outside is on the left;
    /// `anticlockwise` (seen from above) heads for +x and has its outside on the right.
    static Spline Circle(Vector3 center, float radius, bool anticlockwise = true);

    float length() const { return totalLength; }
    Vector3 PositionAt(float share) const;
    /// The unit direction of travel.
    Vector3 DirectionAt(float share) const;

private:
    std::vector<Vector3> samples;  ///< Evenly spaced.
    float totalLength = 0;
};
