/*
 * Holds a current and a target point; in the in-level mode each frame moves the node part of the
 * way, otherwise a new point applies at once.
 */
#include "gameplay/view/CameraLookAt.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

void CameraLookAt::SetLookPos(Vector3 pos) {
    tar_pos = pos;
    if (!ingameMove) Place(pos);
}

void CameraLookAt::SetLookHeight(float height) {
    SetLookPos(ingameMove ? Vector3{tar_pos.x, height, tar_pos.z} : Vector3{0, height, 0});
}

void CameraLookAt::OnFrame() {
    if (ingameMove) Place(Lerp(cur_pos, tar_pos, Time::deltaTime()));
}

void CameraLookAt::Place(Vector3 pos) {
    cur_pos = pos;
    node().SetPosition(pos);
}
