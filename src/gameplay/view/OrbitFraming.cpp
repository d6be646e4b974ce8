#include "gameplay/view/OrbitFraming.h"

#include "gameplay/view/CameraManager.h"

namespace {

constexpr float farthest = 290, step = 2;
/// The building's room on the screen, whose edges are at -1 and 1. On a wide one the hands are not in the way.
constexpr float highest = 0.74f, lowestTall = -0.5f, lowestWide = -0.72f, widest = 1;

}  // namespace

float OrbitFraming::Distance(float nearest) const {
    const float halfHeight = std::tan(glm::radians(CameraManager::FieldOfViewFor(aspect) / 2));
    const float lowest = Lerp(lowestTall, lowestWide, InverseLerp(0.6f, 1.2f, aspect));
    const auto fits = [&](float distance) {
        const float pitch = std::atan2(aimHeight - eyeHeight, distance);
        const float front = distance - buildingRadius / 2;
        const auto screenY = [&](float y) { return std::tan(std::atan2(y - eyeHeight, front) - pitch) / halfHeight; };
        return screenY(buildingTop) <= highest && screenY(0) >= lowest &&
               buildingRadius / distance <= widest * halfHeight * aspect;
    };
    float distance = nearest;
    while (distance < farthest && !fits(distance)) distance += step;
    return distance;
}
