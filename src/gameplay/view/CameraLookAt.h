#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// What the game's camera looks at. It eases to a new place during a level, and jumps there otherwise.
class CameraLookAt : public Component, public SingleInstance<CameraLookAt> {
public:
    void SetLookPos(Vector3 pos);
    void SetLookHeight(float height);
    void LookIngameMode(bool value) { ingameMove = value; }

private:
    void OnFrame() override;
    void Place(Vector3 pos);

    Vector3 cur_pos, tar_pos;
    bool ingameMove = false;
};
