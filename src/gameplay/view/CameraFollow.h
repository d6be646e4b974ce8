#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

class SplinePositioner;

/// The orbit that the game's camera follows. In the menus it circles the level by itself; in a level the player's
/// swipes move it around, up and down.
class CameraFollow : public Component, public SingleInstance<CameraFollow> {
public:
    /// Back to the idle orbit.
    void ResetCamera();
    /// Hands the orbit to the player.
    void BeginCamera();
    void SetHeight(float height);
    void SetRadius(float radius) { camera_offset = radius; }
    /// x is a share of a lap, y a height.
    void SetInput(Vector2 input);
    void RefreshLookPos();
    float GetHeight() const;
    /// 0..1 around the level.
    float pathPosition() const { return move_hor; }

    /// Leaves the path, to be pushed over the ground by swipes.
    void SetSlidingMode(bool isMap);
    void SetSlidingTarget(Vector3 target);
    void StopSlidingMode();
    void SetFollowRocket(Node& rocket);
    void StopFollowRocket();
    bool IsFollowingRocket() const { return followRocket; }

    float camera_offset = 0;  ///< How far outside the path it rides: the level's radius.

private:
    static constexpr float lapsPerSecond = 0.05f;
    static constexpr float cannonPosition = 0.365f;  ///< Where on the path the cannon and the rocket are fired from.
    static constexpr float rocketOffset = 512;

    void OnCreated() override;
    void OnFrame() override;
    void Orbit(float delta);
    void Slide(float delta);
    void ChaseRocket(float delta);

    Ref<SplinePositioner> splinePos;
    float move_hor = 0;
    float move_ver_cur = 0, move_ver_tar = 0, move_ver_height = 0;
    float look_ver_height = 0;
    float motion_offset = 0, motion_offset_tar = 0;  ///< Takes the place of `camera_offset` in rocket levels.
    float smooth = 1;                                ///< How quickly the height eases.
    bool isWaiting = true;                           ///< The idle orbit.
    bool cannonRight = false;

    bool isSliding = false, isSlidingTarget = false, followRocket = false;
    Ref<Node> rocketTransform;
    Vector2 deltaOffset;
    Vector3 currentPosition, targetPosition, lookOffset;
};
