#include "gameplay/level/ObjectLook.h"

#include "engine/scene/Node.h"

void ObjectLook::OnFrame() {
    // TODO(#4): node().LookAt(CameraManager::CamPos);
}
