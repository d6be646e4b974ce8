#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Moves its node after one target and aims it at another, late in every frame, and gives its lens to the cameras on
/// that node and its children that draw the world.
class FollowCamera : public Component {
public:
    /// Seconds in which all but 1% of a lag is made up; 0 follows at once.
    struct Damping {
        Vector3 position;  ///< Along the axes of the offset.
        float angular = 0;
    };
    struct Shake {
        float amplitude = 1.6f;  ///< Units.
        float seconds = 0.45f;
        float frequency = 14;  ///< Swings a second.
    };

    /// One jolt that dies away in scaled time. It is added to the picture and never to the following.
    void GenerateImpulse(float strength = 1);
    /// Drops any lag and takes up its place now.
    void Snap();

    void OnEnabled() override { placed = false; }
    void OnLateFrame() override;

    Ref<Node> follow, lookAt;
    /// From `follow`, in the level frame that looks from it towards `lookAt`: y is up, and a negative z backs away.
    Vector3 followOffset;
    Damping damping;
    Shake shake;
    float fieldOfView = 60, farClip = 6000;

private:
    void Place(float seconds);

    Vector3 anchor;  ///< Where `follow` is, as far as it has been caught up with.
    Quaternion heading;
    float shakeStrength = 0, shakeAge = 0;
    bool placed = false;
};
