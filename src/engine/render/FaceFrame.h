#pragma once

#include "engine/core/Math.h"

#include <span>

/// The upright rectangle around a flat face, in which its pattern is laid out. A piece cut from a face keeps its
/// look when it is built with the frame of the whole.
struct FaceFrame {
    /// `points` go round clockwise, seen from outside.
    static FaceFrame Of(std::span<const Vector3> points);

    /// 0..1 across the rectangle.
    Vector2 At(Vector3 point) const { return (Vector2{glm::dot(point, right), glm::dot(point, up)} - corner) / size; }

    Vector3 normal, right, up;
    Vector2 corner, size{1};
};
