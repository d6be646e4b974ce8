#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Vectors start at zero, rotations and matrices at identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
}  // namespace Axis

inline constexpr float pi = 3.14159265358979f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` to `b`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3{};
}

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The inverse of `Euler`, each angle in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Points z along `forward`, with y as near to `up` as it can be. Identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);

struct Rect {
    Vector2 min, max;

    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && min.y < o.max.y && o.min.x < max.x && o.min.y < max.y;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min, max;

    Vector3 size() const { return max - min; }
    Vector3 extents() const { return size() * 0.5f; }
    Vector3 center() const { return (min + max) * 0.5f; }
    void Include(Vector3 p) { *this = {glm::min(min, p), glm::max(max, p)}; }
    /// The box around this one once it has been transformed.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin, direction;

    Vector3 At(float distance) const { return origin + direction * distance; }
};
