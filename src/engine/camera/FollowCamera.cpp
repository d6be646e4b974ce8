/*
 * Each late frame the camera eases an anchor and a level heading towards the target, then builds
 * the pose from them, with any shake added last. The anchor and heading carry over between frames;
 * clearing `placed` makes the next placement jump to the target.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace {

/// The share of a lag that is made up in `seconds`.
float CaughtUp(float damping, float seconds) {
    // With a damping of 2, one second makes up 1 - 0.01^0.5 = 0.9 of the lag. Two half seconds
    // leave the same tenth, so the result does not depend on the frame rate.
    return damping <= 0 ? 1 : 1 - std::pow(0.01f, seconds / damping);
}

void ShareLens(const Node& node, const FollowCamera& lens) {
    if (Camera* camera = node.Get<Camera>(); camera && camera->layer == RenderLayer::world) {
        camera->fieldOfView = lens.fieldOfView;
        camera->farClip = lens.farClip;
    }
}

}  // namespace

void FollowCamera::GenerateImpulse(float strength) {
    shakeStrength = std::max(strength, shakeStrength * (1 - Clamp01(shakeAge / shake.seconds)));
    shakeAge = 0;
}

void FollowCamera::Snap() {
    placed = false;
    Place(0);
}

void FollowCamera::OnLateFrame() {
    Place(Time::deltaTime());
}

void FollowCamera::Place(float seconds) {
    ShareLens(node(), *this);
    for (const Node* child : node().children()) ShareLens(*child, *this);
    if (!follow) return;

    const Vector3 target = follow->position();
    const Vector3 aim = lookAt ? lookAt->position() : target + follow->forward();
    // Dropping y keeps the heading level, however high or low the aim is.
    const Quaternion wanted = LookRotation((aim - target) * Vector3{1, 0, 1});
    if (placed) {
        heading = glm::normalize(glm::slerp(heading, wanted, CaughtUp(damping.angular, seconds)));
        // The lag is turned into the heading's own axes so that each can have its own damping, and
        // turned back when it is added to the anchor.
        Vector3 lag = glm::conjugate(heading) * (target - anchor);
        for (int axis = 0; axis < 3; ++axis) lag[axis] *= CaughtUp(damping.position[axis], seconds);
        anchor += heading * lag;
    } else {
        anchor = target;
        heading = wanted;
        placed = true;
    }
    const Vector3 position = anchor + heading * followOffset;
    const Quaternion rotation = LookRotation(aim - position);

    shakeAge += seconds;
    const float left = 1 - Clamp01(shakeAge / shake.seconds), phase = 2 * pi * shake.frequency * shakeAge;
    const Vector3 swing{0.6f * std::sin(phase * 0.73f), -std::sin(phase), 0};
    node().SetPose(position + rotation * swing * (shake.amplitude * shakeStrength * left * left), rotation);
}
