/*
 * Builds the camera rig, then each frame works out the follow offset, the lens and the time scale.
 * Offset requests set a target; OnFrame blends the current offset towards it and adds the creative
 * menu's shift on top. Slow motion has two stages: a timer holds the scale, then OnFrame raises it
 * back to 1. Build must have filled in cam_game before OnCreated or OnFrame runs.
 */
#include "gameplay/view/CameraManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "gameplay/level/StaticValues.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/CameraLookAt.h"
#include "ui/creative/CreativeTopMenu.h"

CameraManager& CameraManager::Build(Node& parent) {
    BuildScope scope;
    Node& rig = parent.AddChild("Cameras");
    auto& manager = rig.Add<CameraManager>();

    Node& view = rig.AddChild("World");
    manager.Cameras[worldCamera] = view.Add<Camera>();
    auto& body = view.Add<FollowCamera>();
    body.lookAt = rig.AddChild("LookAt").Add<CameraLookAt>().node();
    body.follow = rig.AddChild("Orbit").Add<CameraFollow>().node();
    // OnFrame overwrites followOffset with cur_offset_pos, so both start equal; otherwise the
    // first frame would lose this framing.
    body.followOffset = manager.cur_offset_pos = StaticValues::CameraIngameOffset();
    body.damping = {Vector3{0.25f}, 0.25f};
    manager.cam_game = body;

    auto& hands = view.AddChild("HandsCamera").Add<Camera>();
    hands.layer = RenderLayer::hands;
    hands.background = Camera::Background::keep;
    hands.depth = 1;
    hands.nearClip = 1;
    hands.farClip = 200;
    manager.Cameras[handsCamera] = hands;

    auto& preview = rig.AddChild("Preview").Add<Camera>();
    preview.node().SetLocalPosition({0, 0, -10});
    preview.layer = RenderLayer::preview;
    preview.background = Camera::Background::color;
    preview.farClip = 200;
    preview.SetEnabled(false);
    manager.Cameras[previewCamera] = preview;
    return manager;
}

void CameraManager::OnCreated() {
    Platform::Instance->targetFrameRate = 60;
    Audio::Instance->listener = cam_game->node();
    // This has to be read before GameSceneSmooth changes the damping, as RestoreSmooth puts this
    // copy back.
    cam_game_values = cam_game->damping;
}

float CameraManager::FieldOfViewFor(float aspect) {
    // An aspect of 1 or more gives 48 degrees, 0.55 gives 60 * (0.8 + 0.275) = 64.5, and 0.1 or
    // less stops at 81.
    return 60 * (0.8f + 0.55f * Clamp01((1 - aspect) / 0.9f));
}

void CameraManager::UpdateCameraResolution() {
    knownAspect = Platform::Instance->aspect();
    standartFOV = FieldOfViewFor(knownAspect);
    CreativeAppRefreshFOV();
}

void CameraManager::CreativeAppRefreshFOV() {
    // Taps on the detonator are cast through the world's camera, so the hands' must see exactly as it does.
    Cameras[handsCamera]->fieldOfView = cam_game->fieldOfView = standartFOV + CreativeTopMenu::CameraFOV;
}

void CameraManager::SetFollowOffset(Vector3 value, bool smoothChange, float speed) {
    if (glm::distance(value, tar_offset_pos) < 1e-5f) return;
    lerpSpeed = 0;
    tarLerpSpeed = speed;
    tar_offset_pos = value;
    isNewOffset = smoothChange;
    if (!smoothChange) cam_game->followOffset = cur_offset_pos = value;
}

void CameraManager::GameSceneSmooth(float value) {
    cam_game->damping = {Vector3{value}, value};
}

void CameraManager::RestoreGameSceneSmooth() {
    StartTimer("RestoreSmooth", 0.1f, [this] { RestoreSmooth(); });
}

void CameraManager::SlowMoActivate(float time, float scale) {
    // An earlier timer must not cut this slow motion short, and clearing isSlowMo stops a climb
    // already under way from raising the new scale.
    CancelTimer("OutSlowMo");
    isSlowMo = false;
    isSlowMoActive = true;
    StartTimer("OutSlowMo", time, [this] { OutSlowMo(); });
    Time::SetTimeScale(scale);
}

void CameraManager::UICameraView(bool active) {
    Cameras[worldCamera]->SetEnabled(!active);
    Cameras[handsCamera]->SetEnabled(!active);
    Cameras[previewCamera]->SetEnabled(active);
}

void CameraManager::OnFrame() {
    CamPos = cam_game->node().position();
    if (Platform::Instance->aspect() != knownAspect) UpdateCameraResolution();

    if (isNewOffset) StepOffset();
    cam_game->followOffset = cur_offset_pos;
    if (CreativeTopMenu::IsCreativeActive) {
        cam_game->followOffset += Vector3{0, CreativeTopMenu::CameraYoffset, CreativeTopMenu::CameraZoffset};
    }

    if (isSlowMo) {
        // From 0.3 the climb takes about 70 frames. The cap at 1 prevents an overshoot and lets
        // the test below end the climb.
        Time::SetTimeScale(std::min(Time::timeScale() + timeScaleStep, 1.0f));
        isSlowMo = isSlowMoActive = Time::timeScale() < 1;
    }
}

void CameraManager::StepOffset() {
    // The speed itself eases up from 0, which makes the start gentle. The blend counts as done
    // within 0.1 units of the target, and the offset then stays where it stopped.
    lerpSpeed = Lerp(lerpSpeed, tarLerpSpeed, Time::deltaTime());
    cur_offset_pos = Lerp(cur_offset_pos, tar_offset_pos, lerpSpeed * Time::deltaTime());
    isNewOffset = glm::distance(cur_offset_pos, tar_offset_pos) >= 0.1f;
}
