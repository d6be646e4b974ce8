#pragma once

#include "content/geometry/Facet.h"

#include <span>

/// A convex body, given by its faces.
struct Solid {
    std::vector<Facet> faces;

    /// Joins two polygons corner by corner. Either may shrink to a line or a point.
    static Solid Loft(std::span<const Vector3> from, std::span<const Vector3> to);
    /// From the rectangle `bottom` (x and z) at height `low` to `top` at `high`.
    static Solid Taper(const Rect& bottom, float low, const Rect& top, float high);
    static Solid Box(const Bounds& box);
    /// Upright, with a flat side towards -z. The radii reach the middle of a side.
    static Solid Drum(int sides, float bottomRadius, float low, float topRadius, float high);
    /// A polygon in x and y, drawn out along z.
    static Solid Prism(std::span<const Vector2> outline, float front, float back);
    /// Around the origin: 20 faces, or 80 when `fine`.
    static Solid Ball(Vector3 radii, bool fine);

    bool empty() const { return faces.size() < 4; }
    float volume() const;
    Bounds bounds() const;
    bool Contains(Vector3 point) const;
    /// Whether the two reach into each other by more than `depth`.
    bool Overlaps(const Solid& other, float depth) const;

    /// Keeps what lies behind `plane`, and closes the cut with a face.
    Solid& Clip(const Plane& plane, Exposure cut = Exposure::joint);
    /// Sets the exposure of the faces that look along `direction`.
    Solid& Expose(Vector3 direction, Exposure exposure);
    Solid& Transform(Vector3 shift, Quaternion rotation = {}, float scale = 1);
};
