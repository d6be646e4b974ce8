#pragma once

#include "engine/camera/FollowCamera.h"
#include "engine/scene/SingleInstance.h"

#include <array>

class Camera;

/// Owns the game's view: its framing, lens and shake, and also the time scale, for slow motion and the pause.
class CameraManager : public Component, public SingleInstance<CameraManager> {
public:
    enum CameraIndex { worldCamera, handsCamera, previewCamera };

    /// Adds the cameras, the orbit and the look-at target.
    static CameraManager& Build(Node& parent);
    /// Degrees from bottom to top: wider on a taller screen.
    static float FieldOfViewFor(float aspect);

    void UpdateCameraResolution();
    void CreativeAppRefreshFOV();
    /// A smooth change starts from rest and gathers `speed`. Asking for the current target again changes nothing.
    void SetFollowOffset(Vector3 value, bool smoothChange, float speed);
    /// Sets all of the follow damping; 0 snaps the view.
    void GameSceneSmooth(float value);
    /// Brings the usual damping back in a moment.
    void RestoreGameSceneSmooth();
    void RestoreSmooth() { cam_game->damping = cam_game_values; }
    /// Holds the time scale at `scale` for `time` scaled seconds, then lets it climb back to 1.
    void SlowMoActivate(float time, float scale);
    void OutSlowMo() { isSlowMo = true; }
    void CameraShake() { cam_game->GenerateImpulse(); }
    /// Shows the preview layer, from ten units in front of the origin, in place of the world and the hands.
    void UICameraView(bool active);
    void SetDistance(float value) { cam_game->farClip = value; }

    Vector3 CameraPosition() const { return CamPos; }
    float ZOffset() const { return cur_offset_pos.z; }

    std::array<Ref<Camera>, 3> Cameras;
    Vector3 CamPos;
    bool isSlowMoActive = false;  ///< From the start of a slow motion or pause until time runs normally again.

private:
    static constexpr float timeScaleStep = 0.01f;  ///< Per frame.

    void OnCreated() override;
    void OnStarted() override { UpdateCameraResolution(); }
    void OnFrame() override;
    void StepOffset();

    Ref<FollowCamera> cam_game;
    FollowCamera::Damping cam_game_values;
    Vector3 cur_offset_pos, tar_offset_pos{0, 0, 1};
    float lerpSpeed = 0, tarLerpSpeed = 0;
    bool isNewOffset = false;  ///< A blend is running.
    bool isSlowMo = false;     ///< Time is on its way back to normal.
    float standartFOV = 60;
    float knownAspect = 0;
};
