#pragma once

#include "engine/render/FaceFrame.h"
#include "engine/render/Surface.h"

#include <vector>

/// The boundary of a half-space. The normal has unit length and points to the side that is cut away.
struct Plane {
    Vector3 normal;
    float offset = 0;

    static Plane Through(Vector3 point, Vector3 outward) {
        const Vector3 unit = glm::normalize(outward);
        return {unit, glm::dot(unit, point)};
    }
    float Distance(Vector3 point) const { return glm::dot(normal, point) - offset; }
    Plane Flipped() const { return {-normal, -offset}; }
};

/// What a face of a block looks out on.
enum class Exposure {
    open,    ///< The outside: it gets the block's finish.
    joint,   ///< A neighbour, until that falls.
    hollow,  ///< The dark inside of a building.
};

/// A flat, convex polygon. Its corners run so that the cross product of two successive edges points
/// along the normal.
struct Facet {
    static constexpr float tolerance = 2e-3f;  ///< Points closer than this are one point.

    std::vector<Vector3> corners;
    Vector3 normal;
    Surface surface;
    FaceFrame frame;  ///< Of the face as it was painted, so that what is cut from it keeps its look.
    Exposure exposure = Exposure::open;

    /// Drops repeated corners and winds the rest to face the side of `outward`.
    static Facet Facing(std::vector<Vector3> corners, Vector3 outward);

    /// Nothing is left of it, or too little to draw.
    bool empty() const { return area() < 1e-3f; }
    float area() const;
    Vector3 center() const;
    Plane plane() const { return {normal, glm::dot(normal, corners[0])}; }
    /// The plane that stands on the edge from corner `index` to the next, facing away from the polygon.
    Plane EdgePlane(size_t index) const;

    void Paint(Surface paint);
    /// Keeps what lies behind `plane`.
    void Clip(const Plane& plane);
    void Transform(Vector3 shift, Quaternion rotation, float scale);
};
