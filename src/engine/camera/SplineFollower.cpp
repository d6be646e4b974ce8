/*
 * Turns speed into a share of the path's length each frame.
 */
#include "engine/camera/SplineFollower.h"

#include "engine/core/Time.h"

void SplineFollower::OnFrame() {
    if (follow && path->length() > 0) SetPercent(Repeat(percent() + speed * Time::deltaTime() / path->length(), 1));
}
