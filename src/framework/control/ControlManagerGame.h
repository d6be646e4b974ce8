#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/control/InputType.h"

class Camera;

namespace Quillmere::ControlSystem {

/// Turns touches into the actions of a level. A slide steers the camera through an unseen pad whose centre trails the
/// finger; a short tap throws, detonates or finishes; holding still steps back for a look.
class ControlManagerGame : public Component, public SingleInstance<ControlManagerGame> {
public:
    explicit ControlManagerGame(Camera& cameraMain);

    void SetInputID(InputType type);
    InputType ActiveInput() const { return activeInput; }
    bool IsPointerOverUIObject() const;
    /// The pad's output in the rocket scheme.
    Vector2 aim() const { return rocketAim; }

private:
    static constexpr float tap_timer_max = 0.5f, lookDelay = 0.15f;  ///< Seconds.
    static constexpr float tapShare = 0.1f;                          ///< Of the pad's radius: how far a tap may travel.
    static constexpr float detonatorReach = 256;
    static constexpr float throwReach = 80;  ///< A throw crosses the tapped ray this far from the camera.
    static constexpr float rocketReach = 1000;

    void OnEnabled() override;
    void OnFrame() override;
    void OnTouchStart(Vector2 position);
    void OnTouchEnd(Vector2);

    void PrepareControls();
    /// Moves the pad, and returns the finger's offset from its centre as a share of its radius.
    Vector2 StepPad();
    void SlideAction(Vector2 offset);
    void TapAction();
    void Throw(const Ray& ray);
    void SetLookOffset();
    void EndLookOffset();
    bool OverCreativePanel() const;

    Ref<Camera> cameraMain;
    InputType activeInput = InputType::none;
    // Screen pixels.
    Vector2 fingerCurPos, fingerDownPos, fingerDownTapPos;
    float maxOffset = 0;
    Vector2 rocketAim;
    bool isTap = false;
    bool isHolding = false;  ///< The look around is under way or about to be.
    float tap_timer = 0;
};

}  // namespace Quillmere::ControlSystem

using Quillmere::ControlSystem::ControlManagerGame;
