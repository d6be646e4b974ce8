#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// What the game's camera looks at. It eases to a new place during a level, and jumps there otherwise.
class CameraLookAt : public Component, public SingleInstance<CameraLookAt> {
public:
    /// The camera aims at this share of the target's height, which lifts the building clear of the hands.
    static constexpr float aimShare = 0.75f;

    void SetLookPos(Vector3 pos);
    void SetLookHeight(float height);
    void LookIngameMode(bool value) { ingameMove = value; }

    /// The node for the camera to aim at.
    Node& aim();

private:
    void OnFrame() override;
    void Place(Vector3 pos);

    Ref<Node> aimPoint;
    Vector3 cur_pos, tar_pos;
    bool ingameMove = false;
};
