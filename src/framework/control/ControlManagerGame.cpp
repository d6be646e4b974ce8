/*
 * Turns the touch that `ControlManager` follows into play: a drag steers the camera or the aim, a
 * hold shifts the view, and a short tap throws, detonates or finishes. `SetInputID` chooses the
 * mode and centres the pad under the finger. From then on each frame ages the tap, moves the pad
 * and hands its output on. A touch's start records the positions these steps measure from; its end
 * takes back the shifted view and acts if the touch still counts as a tap.
 */
#include "framework/control/ControlManagerGame.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "framework/control/ControlManager.h"
#include "framework/data/DataSettings.h"
#include "framework/events/EventsManager.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/StaticValues.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/CameraManager.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/level/MenuHelpIngame.h"

namespace Quillmere::ControlSystem {

namespace {

bool OnLastBomb() {
    return BombManager::Instance->IsLast();
}

}  // namespace

ControlManagerGame::ControlManagerGame(Camera& cameraMain) : cameraMain(cameraMain) {}

void ControlManagerGame::OnCreated() {
    uiControl = BuildPad(node(), rect_controls);
    uiControl->SetActive(false);
}

void ControlManagerGame::OnEnabled() {
    Listen(this, EventName::TouchStart, &ControlManagerGame::OnTouchStart);
    Listen(this, EventName::TouchEnd, &ControlManagerGame::OnTouchEnd);
}

void ControlManagerGame::SetInputID(InputType type) {
    activeInput = type;
    PrepareControls();
}

float ControlManagerGame::PadSize(float sensitivity) {
    // A higher sensitivity gives a smaller pad, so a shorter drag reaches full output: 0.75 gives
    // 1024, 1 gives 640 and 1.25 gives 256. Values beyond either end are clamped.
    return 1024 - 768 * Clamp01((sensitivity - 0.75f) * 2);
}

Vector2 ControlManagerGame::PadOutput(Vector2 clamped, float radius, Vector2 scale) {
    // The output runs against the drag: with a radius of 100, an offset of 0 gives 0, 50 gives
    // minus half the scale and -100 the full scale. The check on `radius` avoids a division by
    // zero.
    const auto share = [radius](float along) { return radius > 0 ? Clamp01((radius + along) / (2 * radius)) : 0; };
    return {scale.x * (1 - 2 * share(clamped.x)), scale.y * (1 - 2 * share(clamped.y))};
}

void ControlManagerGame::PrepareControls() {
    uiControl->SetActive(true);
    const float padSize = PadSize(DataSettings::data->sensitivity);
    rect_controls[1]->SetSize(Vector2{padSize});
    // The radius is brought to screen pixels, the unit of the finger positions: a pad of 640 at a
    // scale of 0.5 has a radius of 160.
    maxOffset = padSize * 0.5f * rect_controls[0]->node().scale().x;
    tap_distance = maxOffset * tapShare;
    // Both points start at the cursor, so a change of mode under a resting finger begins with no
    // offset.
    fingerDownPos = fingerCurPos = ControlManager::Instance->CursorPos();
    rect_controls[1]->SetAnchoredPosition(rect_controls[0]->ToLocal(fingerDownPos));
    updateControls = true;
    timer_control_update = 0;
}

void ControlManagerGame::PrepareControlsEnd() {
    updateControls = false;
    uiControl->SetActive(false);
}

bool ControlManagerGame::PadShown() const {
    return uiControl->active();
}

bool ControlManagerGame::IsPointerOverUIObject() const {
    return Interface::Instance->IsOverInterface(fingerCurPos);
}

bool ControlManagerGame::OverCreativePanel() const {
    return CreativeTopMenu::IsCreativeActive && IsPointerOverUIObject();
}

void ControlManagerGame::OnFrame() {
    // Only hides the pad; steering goes on, as the steps below do not depend on its being shown.
    if (updateControls && (timer_control_update += Time::deltaTime()) >= control_update_delay) PrepareControlsEnd();
    if (activeInput == InputType::none) return;
    tap_timer += Time::deltaTime();
    if (Input::Instance->touches().empty()) {
        // A touch that a menu cut short by pausing the input never reports its end.
        if (isHolding) EndLookOffset();
    } else {
        fingerCurPos = ControlManager::Instance->CursorPos();
    }
    // Measured from `fingerDownTapPos`, because `fingerDownPos` trails the finger and would hide a
    // slow drag. Once lost, the tap stays lost until the next touch.
    if (isTap && (tap_timer > tap_timer_max || glm::length(fingerCurPos - fingerDownTapPos) > tap_distance))
        isTap = false;

    StepPad();
    if (!OverCreativePanel()) SlideAction();
}

void ControlManagerGame::StepPad() {
    deltaOffset = fingerCurPos - fingerDownPos;
    const float distance = glm::length(deltaOffset);
    const Vector2 deltaOffsetClamped = distance > maxOffset ? deltaOffset * (maxOffset / distance) : deltaOffset;
    // The centre is dragged along: at a radius of 100, an offset of 130 moves it by 30. The finger
    // thus stays on the rim, and turning back takes effect at once.
    if (distance > maxOffset) fingerDownPos += deltaOffset - deltaOffsetClamped;
    deltaOffsetFinal =
        PadOutput(deltaOffsetClamped, maxOffset, offset_size[std::min(size_t(activeInput), offset_size.size() - 1)]);
    // The centre also drifts towards the finger, by 6% of the gap in a frame of 0.02 seconds, so
    // the output of a finger held still fades out. The clamp keeps a long frame from overshooting.
    fingerDownPos += (fingerCurPos - fingerDownPos) * Clamp01(3 * Time::deltaTime());
}

void ControlManagerGame::SlideAction() {
    const LvlMode mode = GameData::data->LevelMode;
    const bool fixedView = mode == LvlMode::cannon || mode == LvlMode::helicopter;
    if (activeInput == InputType::rocket) {
        x_aim = deltaOffsetFinal.x;
        y_aim = deltaOffsetFinal.y;
    } else if (activeInput == InputType::generic || (activeInput == InputType::finishing && !fixedView)) {
        // The pad stands still in a pause, so its last output would turn the orbit for as long as that lasts.
        if (Time::deltaTime() > 0) CameraFollow::Instance->SetInput(deltaOffsetFinal);
    }
}

void ControlManagerGame::OnTouchStart(Vector2 position) {
    tap_timer = 0;
    isTap = true;
    fingerCurPos = fingerDownPos = fingerDownTapPos = position;
    if (activeInput != InputType::generic || OverCreativePanel()) return;
    isHolding = true;
    StartTimer("SetLookOffset", lookDelay, [this] { SetLookOffset(); });
}

void ControlManagerGame::OnTouchEnd(Vector2) {
    if (OverCreativePanel()) return;
    EndLookOffset();
    if (std::exchange(isTap, false)) TapAction();
}

void ControlManagerGame::SetLookOffset() {
    // Asked again here, since the mode or the bombs left may have changed during the delay.
    if (activeInput != InputType::generic || OnLastBomb()) return;
    CameraManager::Instance->SetFollowOffset(StaticValues::CameraIngameLookOffset(), true, 2.5f);
}

void ControlManagerGame::EndLookOffset() {
    isHolding = false;
    // Comes before the checks, so that a pending look is dropped in whatever mode the touch ends.
    CancelTimer("SetLookOffset");
    if (activeInput != InputType::generic || OnLastBomb()) return;
    CameraManager::Instance->SetFollowOffset(StaticValues::CameraIngameOffset(), true, 4);
}

void ControlManagerGame::TapAction() {
    if (IsPointerOverUIObject()) return;
    switch (activeInput) {
    case InputType::finishing: return GameLogic::Instance->FinishIt();
    case InputType::rocket:
    case InputType::none: return;
    default: break;
    }
    const Ray ray = cameraMain->ScreenPointToRay(fingerCurPos);
    // In `generic` input a tap on a detonator sets the bombs off instead of throwing; other inputs
    // that get here do so only while the creative mode is active.
    const bool mayDetonate = activeInput == InputType::generic || CreativeTopMenu::IsCreativeActive;
    if (mayDetonate && Physics::Instance->Raycast(ray, detonatorReach, Layers::maskDetonator)) {
        BombManager::Instance->ExplodeBombs();
    } else {
        Throw(ray);
    }
}

void ControlManagerGame::Throw(const Ray& ray) {
    float reach = throwReach;
    if (GameData::data->LevelMode == LvlMode::rocket) {
        // From so far out, a throw that crossed the ray near the camera would pass the whole building by.
        const auto hit = Physics::Instance->Raycast(ray, rocketReach, Layers::maskPutBomb);
        reach = hit ? hit->distance : rocketReach;
    }
    // `SetBomb` is given the offset from the throw's start to the point on the ray, not a position
    // in the world.
    BombManager::Instance->SetBomb(ray.At(reach) - BombManager::Instance->BombThrowStartPos());
    MenuHelpIngame::Instance->TrackTap();
}

}  // namespace Quillmere::ControlSystem
