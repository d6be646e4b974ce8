/*
 * Turns its node towards the camera's current position on each frame.
 */
#include "gameplay/level/ObjectLook.h"

#include "engine/scene/Node.h"
#include "gameplay/view/CameraManager.h"

void ObjectLook::OnFrame() {
    node().LookAt(CameraManager::Instance->CamPos);
}
