/*
 * Moves the camera's node through a level. OnFrame runs one of three motions: the chase after a
 * rocket comes first, then sliding, then the orbit round the level. The orbit hands `move_hor`,
 * the share of a lap, and `move_ver_cur`, the height, to the spline positioner, while the other
 * two set the node's position from `currentPosition` and need the positioner disabled meanwhile.
 * SetHeight gives the range for the height, ResetCamera lets the camera circle idly, and
 * BeginCamera starts play.
 */
#include "gameplay/view/CameraFollow.h"

#include "engine/camera/SplinePositioner.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "gameplay/level/StaticValues.h"
#include "gameplay/view/CameraLookAt.h"
#include "gameplay/view/CameraManager.h"

namespace {

constexpr float pathRadius = 40, pathHeight = -14;
constexpr float pathStart = 24;  ///< Degrees off the front, so that the first view shows two walls.
const Vector3 LookOffsetRocket{0, 64, 0};

std::shared_ptr<const Spline> MakePath() {
    std::vector<Vector3> points;
    // Stops short of 360, where the first point would come again: 48 points, up to 352.5 degrees.
    for (float degrees = 0; degrees < 360; degrees += 7.5f) {
        points.push_back(AngleAxis(-pathStart - degrees, Axis::up) * Vector3{0, pathHeight, -pathRadius});
    }
    return std::make_shared<Spline>(points);
}

LvlMode Mode() {
    return GameData::data->LevelMode;
}

bool FiresFromOnePlace() {
    return Mode() == LvlMode::cannon || Mode() == LvlMode::rocket;
}

}  // namespace

void CameraFollow::OnCreated() {
    splinePos = node().Add<SplinePositioner>(MakePath());
}

void CameraFollow::ResetCamera() {
    move_ver_tar = 35;
    move_hor = 0;
    smooth = 1;
    isWaiting = true;
    if (isSliding) StopSlidingMode();
    CameraLookAt::Instance->LookIngameMode(false);
}

void CameraFollow::BeginCamera() {
    CameraLookAt::Instance->LookIngameMode(true);
    // Picks the way round to `cannonPosition`. If that were 0.25, a camera at 0.8 would go up
    // through the wrap at 1, and one at 0.6 would go down.
    cannonRight = move_hor > cannonPosition + 0.5f || move_hor < cannonPosition;
    motion_offset = motion_offset_tar = rocketOffset;
    isWaiting = false;
    move_ver_tar = move_ver_height / 2;
    RefreshLookPos();
}

void CameraFollow::SetHeight(float height) {
    move_ver_height = height;
    move_ver_cur = height / 2;
    look_ver_height = height * (FiresFromOnePlace() ? 0.25f : 0.75f);
    // The look height begins at half of `look_ver_height`, as `move_ver_cur` is half the height. A
    // height of 40 gives 30 and so 15, or 10 and 5 when firing from one place.
    RefreshLookPos();
}

void CameraFollow::SetInput(Vector2 input) {
    if (isSliding) {
        // Slide adds this on every frame until another input replaces it, so a zero input is what
        // stops the movement.
        deltaOffset = input;
        return;
    }
    move_hor += input.x;
    move_ver_tar = std::clamp(move_ver_tar + input.y, 0.0f, move_ver_height);
    RefreshLookPos();
}

void CameraFollow::RefreshLookPos() {
    CameraLookAt::Instance->SetLookHeight(look_ver_height * InverseLerp(0, move_ver_height, move_ver_cur));
}

float CameraFollow::GetHeight() const {
    return node().position().y;
}

void CameraFollow::OnFrame() {
    if (followRocket) {
        ChaseRocket(Time::deltaTime());
    } else if (isSliding) {
        Slide(Time::deltaTime());
    } else {
        Orbit(Time::deltaTime());
    }
}

void CameraFollow::Orbit(float delta) {
    if (!isWaiting) {
        smooth = Lerp(smooth, 10.0f, delta);
        move_ver_cur = Lerp(move_ver_cur, move_ver_tar, delta * smooth);
    }
    if (isWaiting || Mode() == LvlMode::helicopter) {
        move_hor += lapsPerSecond * delta;
    } else if (FiresFromOnePlace()) {
        // The step shrinks with the distance left, so the camera eases to a halt at
        // `cannonPosition`.
        move_hor += (cannonRight ? 2 : -2) * std::abs(move_hor - cannonPosition) * delta;
    }
    if (move_hor > 1) move_hor = 0;
    if (move_hor < 0) move_hor = 1;
    splinePos->SetPercent(move_hor);

    motion_offset = Lerp(motion_offset, motion_offset_tar, 2 * delta);
    const bool farOut = Mode() == LvlMode::rocket && !isWaiting;
    splinePos->SetOffset({farOut ? motion_offset : camera_offset, move_ver_cur});
}

void CameraFollow::SetSlidingMode(bool) {
    if (isSliding) return;
    isSliding = true;
    CameraManager::Instance->SetDistance(256);
    splinePos->SetEnabled(false);
    node().SetRotation({});
    currentPosition = node().position();
}

void CameraFollow::SetSlidingTarget(Vector3 target) {
    isSlidingTarget = isSliding;
    targetPosition = target;
}

void CameraFollow::StopSlidingMode() {
    isSliding = isSlidingTarget = false;
    splinePos->SetEnabled(true);
    RefreshLookPos();
}

void CameraFollow::Slide(float delta) {
    CameraLookAt::Instance->SetLookPos(node().position() + lookOffset);
    if (isSlidingTarget) {
        currentPosition = Lerp(currentPosition, targetPosition, 5 * delta);
        // The easing never quite arrives, so less than half a unit away counts as there, and input
        // takes over again.
        isSlidingTarget = glm::distance(currentPosition, targetPosition) >= 0.5f;
    } else {
        currentPosition.x = std::clamp(currentPosition.x + deltaOffset.x, -115.0f, 100.0f);
        currentPosition.z = std::clamp(currentPosition.z + deltaOffset.y, -90.0f, 60.0f);
    }
    node().SetPosition(currentPosition);
}

void CameraFollow::SetFollowRocket(Node& rocket) {
    followRocket = true;
    rocketTransform = rocket;
    currentPosition = rocket.position();
    lookOffset = LookOffsetRocket;
    CameraManager::Instance->SetFollowOffset({0, 32, 0}, true, 5);
    splinePos->SetEnabled(false);
}

void CameraFollow::StopFollowRocket() {
    followRocket = false;
    splinePos->SetEnabled(true);
    CameraManager::Instance->SetFollowOffset(StaticValues::CameraIngameOffset(), true, 16);
    CameraLookAt::Instance->SetLookPos({});
    // Starts from 0 so that Orbit eases the camera out to `rocketOffset` in rocket mode.
    motion_offset = 0;
    motion_offset_tar = rocketOffset;
    RefreshLookPos();
}

void CameraFollow::ChaseRocket(float delta) {
    // A rocket that is gone ends the chase here, without a call from outside.
    if (!rocketTransform) return StopFollowRocket();
    CameraLookAt::Instance->SetLookPos(rocketTransform->position() + rocketTransform->forward() * rocketOffset);
    currentPosition = Lerp(currentPosition, rocketTransform->position(), 2 * delta);
    node().SetPosition(currentPosition);
}
