#include "engine/core/Math.h"

#include <cstring>

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    const Vector3 angles = glm::degrees(
        std::abs(sinX) < 0.99999f ? Vector3{std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)}
                                  : Vector3{std::asin(sinX), std::atan2(-m[0].z, m[0].x), 0});
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::forward : Axis::up, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // A column to a vector register, summed as a matrix times a point is; every moving mesh asks in every picture.
    using Lanes = float __attribute__((vector_size(16)));
    using Bits = uint32_t __attribute__((vector_size(16)));
    Lanes columns[4];
    std::memcpy(static_cast<void*>(columns), &matrix, sizeof columns);
    const Vector3 middle = center(), extent = extents();
    const Lanes moved = (columns[0] * middle.x + columns[1] * middle.y) + (columns[2] * middle.z + columns[3]);
    const auto size = [](Lanes column) { return Lanes(Bits(column) & 0x7FFFFFFFu); };
    const Lanes reach =
        Lanes{} + size(columns[0]) * extent.x + size(columns[1]) * extent.y + size(columns[2]) * extent.z;
    const Lanes low = moved - reach, high = moved + reach;
    return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
}
