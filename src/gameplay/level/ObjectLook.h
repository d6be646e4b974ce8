#pragma once

#include "engine/scene/Component.h"

/// Keeps its node's z axis pointing at the camera.
class ObjectLook : public Component {
    void OnFrame() override;
};
