/*
 * Sums a flat face's corner cross products into its normal, derives two axes in its plane, and
 * measures the rectangle around its points along them.
 */
#include "engine/render/FaceFrame.h"

FaceFrame FaceFrame::Of(std::span<const Vector3> points) {
    Vector3 area;
    for (size_t i = 2; i < points.size(); ++i) area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    if (glm::length(area) < 1e-12f) return {Axis::up, Axis::right, Axis::forward};

    FaceFrame frame{glm::normalize(area)};
    frame.right =
        glm::normalize(glm::cross(frame.normal, std::abs(frame.normal.y) > 0.999f ? Axis::forward : Axis::up));
    frame.up = glm::cross(frame.right, frame.normal);
    // Corner is still 0 and size 1 here, so At yields plain distances; both are set only after
    // measuring.
    Vector2 min = frame.At(points[0]), max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, frame.At(point));
        max = glm::max(max, frame.At(point));
    }
    frame.corner = min;
    frame.size = glm::max(max - min, Vector2{1e-4f});
    return frame;
}
