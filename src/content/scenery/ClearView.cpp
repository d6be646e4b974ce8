#include "content/scenery/ClearView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace {

constexpr float farthest = 700;     ///< No camera stands further from the middle.
constexpr float corridor = 42;      ///< Half the width kept clear along the line of sight.
constexpr float viewSlope = 0.36f;  ///< Half the width of an upright picture, one unit from the camera.
constexpr float sinking = 30;       ///< The band beside the corridor in which things are on their way down.
constexpr float levelEdge = 60;     ///< What is less than this in front of the middle stands beside the level.

}  // namespace

void ClearView::Watch(Node& item, Vector3 anchor, const Bounds& bounds) {
    const Vector2 place{anchor.x, anchor.z};
    const Vector3 reach = glm::max(bounds.max - anchor, anchor - bounds.min);
    if (glm::length(place) < farthest) items.push_back({&item, place, std::max(reach.x, reach.z), bounds.max.y + 1});
}

void ClearView::OnLateFrame() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector2 eye{camera->node().position().x, camera->node().position().z};
    const float distance = glm::length(eye);
    if (eye == lastEye || distance < 1) return;
    lastEye = eye;

    const Vector2 toEye = eye / distance;
    for (Item& item : items) {
        const float along = glm::dot(item.place, toEye);
        const float aside = std::abs(item.place.x * toEye.y - item.place.y * toEye.x);
        const float clear = std::max(corridor, viewSlope * (distance - along));
        const float gap = std::max(aside - clear, along - distance) - item.radius;
        const float sunk = along < levelEdge ? 0 : 1 - glm::smoothstep(0.0f, sinking, gap);
        if (sunk == item.sunk) continue;
        item.sunk = sunk;
        item.node->SetActive(sunk < 1);
        item.node->SetLocalPosition({0, -sunk * item.height, 0});
    }
}
