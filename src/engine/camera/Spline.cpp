/*
 * Builds a closed Catmull-Rom curve and resamples it at even distances, so that equal shares cover
 * equal lengths and a follower keeps a steady speed.
 */
#include "engine/camera/Spline.h"

#include <stdexcept>

#include <glm/gtx/spline.hpp>

namespace {

constexpr size_t stepsPerPoint = 32;

}  // namespace

Spline::Spline(const std::vector<Vector3>& points) {
    const size_t count = points.size(), steps = count * stepsPerPoint;
    if (count < 3) throw std::invalid_argument("A closed path needs at least three points");
    std::vector<Vector3> curve;
    std::vector<float> distances;
    for (size_t step = 0; step <= steps; ++step) {
        // The first step uses the last point, then points 0, 1 and 2, so the curve starts at point
        // 0. Adding `count - 1` keeps the unsigned index from going below zero. The final step
        // wraps to point 0 again and closes the path.
        auto point = [&](size_t ahead) { return points[(step / stepsPerPoint + count - 1 + ahead) % count]; };
        curve.push_back(
            glm::catmullRom(point(0), point(1), point(2), point(3), float(step % stepsPerPoint) / stepsPerPoint));
        if (step > 0) totalLength += glm::distance(curve[step - 1], curve[step]);
        distances.push_back(totalLength);
    }
    // `at` only moves forward because `wanted` rises with each step. It cannot run off the end,
    // since `wanted` never exceeds the last distance.
    for (size_t step = 0, at = 0; step < steps; ++step) {
        const float wanted = totalLength * float(step) / float(steps);
        while (distances[at + 1] < wanted) ++at;
        samples.push_back(Lerp(curve[at], curve[at + 1], InverseLerp(distances[at], distances[at + 1], wanted)));
    }
}

Spline Spline::Circle(Vector3 center, float radius, bool anticlockwise) {
    constexpr int count = 48;
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = (anticlockwise ? 2 : -2) * pi * float(i) / count;
        points.push_back(center + Vector3{std::sin(angle), 0, -std::cos(angle)} * radius);
    }
    return Spline(points);
}

Vector3 Spline::PositionAt(float share) const {
    // With 128 samples, a share of -0.25 wraps to 0.75 and lands on sample 96. Past the last
    // sample the blend goes on to the first.
    const float place = Repeat(share, 1) * float(samples.size());
    const auto index = size_t(place);
    return Lerp(samples[index % samples.size()], samples[(index + 1) % samples.size()], place - float(index));
}

Vector3 Spline::DirectionAt(float share) const {
    // Measures across four samples to either side, which evens out the small corners between
    // samples.
    const float reach = 4 / float(samples.size());
    return Normalized(PositionAt(share + reach) - PositionAt(share - reach));
}
