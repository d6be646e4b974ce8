#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/control/InputType.h"

#include <array>

class Camera;
class RectTransform;

namespace Quillmere::ControlSystem {

/// Turns touches into the actions of a level. A slide steers the camera through a pad whose centre trails the finger;
/// a short tap throws, detonates or finishes; holding still steps back for a look. The pad flashes up for a moment at
/// each change of scheme, to show its reach.
class ControlManagerGame : public Component, public SingleInstance<ControlManagerGame> {
public:
    explicit ControlManagerGame(Camera& cameraMain);

    void SetInputID(InputType type);
    InputType ActiveInput() const { return activeInput; }
    bool IsPointerOverUIObject() const;
    /// The pad's output in the rocket scheme.
    Vector2 aim() const { return {x_aim, y_aim}; }
    /// The pad's radius in screen pixels.
    float MaxOffset() const { return maxOffset; }
    /// The pad's output of the last frame.
    Vector2 DeltaOffsetFinal() const { return deltaOffsetFinal; }
    bool PadShown() const;

    /// What the pad gives for a finger at `clamped` from its centre: the scheme's scale at the rim, against the
    /// finger. A pad of no size gives the scheme's full scale, as a finger at its bottom left rim would.
    static Vector2 PadOutput(Vector2 clamped, float radius, Vector2 scale);
    /// The pad's side in canvas units for a sensitivity setting.
    static float PadSize(float sensitivity);

private:
    static constexpr float tap_timer_max = 0.5f, lookDelay = 0.15f;  ///< Seconds.
    static constexpr float tapShare = 0.1f;                          ///< Of the pad's radius: how far a tap may travel.
    static constexpr float control_update_delay = 0.1f;              ///< Seconds the pad shows after a change.
    static constexpr float detonatorReach = 256;
    static constexpr float throwReach = 80;  ///< A throw crosses the tapped ray this far from the camera.
    static constexpr float rocketReach = 1000;
    /// By scheme: what a finger at the pad's rim gives in one frame.
    static constexpr std::array<Vector2, 5> offset_size{{{0.01f, 5}, {0.01f, 5}, {0.01f, 5}, {0.01f, 5}, {32, 32}}};

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnTouchStart(Vector2 position);
    void OnTouchEnd(Vector2);

    void PrepareControls();
    void PrepareControlsEnd();
    void StepPad();
    void SlideAction();
    void TapAction();
    void Throw(const Ray& ray);
    void SetLookOffset();
    void EndLookOffset();
    bool OverCreativePanel() const;
    /// The pad's picture, which the layout builds under `node`.
    static Ref<Node> BuildPad(Node& node, std::array<Ref<RectTransform>, 2>& rects);

    Ref<Camera> cameraMain;
    Ref<Node> uiControl;
    std::array<Ref<RectTransform>, 2> rect_controls;  ///< The pad's root, whose scale counts, and the pad.
    InputType activeInput = InputType::none;
    // Screen pixels.
    Vector2 fingerCurPos, fingerDownPos, fingerDownTapPos;
    Vector2 deltaOffset, deltaOffsetFinal;
    float maxOffset = 0, tap_distance = 0;
    float x_aim = 0, y_aim = 0;
    bool isTap = false;
    bool isHolding = false;  ///< The look around is under way or about to be.
    float tap_timer = 0;
    bool updateControls = false;  ///< The pad shows until `timer_control_update` passes its delay.
    float timer_control_update = 0;
};

}  // namespace Quillmere::ControlSystem

using Quillmere::ControlSystem::ControlManagerGame;
