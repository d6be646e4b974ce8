/*
 * Shakes a node by its scale for a quarter of a second, driven by one `Step` a frame after
 * `Start`.
 */
#include "features/Rattle.h"

#include "engine/scene/Node.h"
#include "framework/time/TimeManager.h"

void Rattle::Start() {
    openingTimer = scaleFactor = 0;
    isOpening = true;
}

bool Rattle::Step(Node& target) {
    if (!isOpening) return false;
    const float dt = TimeManager::DeltaTime(), time = float(TimeManager::GameTime());
    openingTimer += dt;
    scaleFactor += growth * dt;
    isOpening = openingTimer <= seconds;
    const Vector3 shake = scaleFactor * Vector3{std::sin(30 * time), std::sin(15 * time), 0};
    // Shakes add up on the scale, so the end resets it to 1.
    target.SetLocalScale(isOpening ? target.localScale() + shake : Vector3{1});
    return !isOpening;
}
