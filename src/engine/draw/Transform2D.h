#pragma once

#include "engine/core/Math.h"

/// An affine map of the plane: where the two axes point and where the origin lands.
struct Transform2D {
    Vector2 x{1, 0}, y{0, 1}, origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform2D From(Vector2 position, float degrees = 0, Vector2 scale = {1, 1}) {
        const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        return {Vector2{c, s} * scale.x, Vector2{-s, c} * scale.y, position};
    }

    Vector2 operator*(Vector2 p) const { return origin + x * p.x + y * p.y; }
    /// `inner` first, then this.
    Transform2D operator*(const Transform2D& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }

    Vector2 scale() const { return {glm::length(x), glm::length(y)}; }
    /// The upright box around `rect` once it has been mapped.
    Rect BoundsOf(const Rect& rect) const {
        const Vector2 center = *this * rect.center(), half = glm::abs(rect.size()) * 0.5f;
        const Vector2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        return {center - reach, center + reach};
    }
};
