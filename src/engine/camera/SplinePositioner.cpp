/*
 * Setters pose the node at once; while it is disabled they only store, and `OnEnabled` catches up.
 */
#include "engine/camera/SplinePositioner.h"

#include "engine/scene/Node.h"

void SplinePositioner::SetPercent(float value) {
    share = value;
    Rebuild();
}

void SplinePositioner::SetOffset(Vector2 value) {
    sideAndUp = value;
    Rebuild();
}

void SplinePositioner::Rebuild() {
    if (!enabled()) return;
    const Quaternion heading = LookRotation(path->DirectionAt(share));
    // The offset turns with the path.
    node().SetPose(path->PositionAt(share) + heading * Vector3{sideAndUp, 0}, heading);
}
