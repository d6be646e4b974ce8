#include "framework/control/ControlManagerGame.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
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

/// What a finger at the pad's rim gives in one frame.
const Vector2 orbitOutput{0.01f, 5}, rocketOutput{32, 32};

bool OnLastBomb() {
    return BombManager::Instance->IsLast();
}

}  // namespace

ControlManagerGame::ControlManagerGame(Camera& cameraMain) : cameraMain(cameraMain) {}

void ControlManagerGame::OnEnabled() {
    Listen(this, EventName::TouchStart, &ControlManagerGame::OnTouchStart);
    Listen(this, EventName::TouchEnd, &ControlManagerGame::OnTouchEnd);
}

void ControlManagerGame::SetInputID(InputType type) {
    activeInput = type;
    PrepareControls();
}

void ControlManagerGame::PrepareControls() {
    const float padSize = Lerp(1024.0f, 256.0f, (DataSettings::data->sensitivity - 0.75f) * 2);
    maxOffset = padSize / 2 * float(Platform::Instance->screenSize().y) / Canvas::referenceSize.y;
    fingerDownPos = fingerCurPos = ControlManager::Instance->CursorPos();
}

bool ControlManagerGame::IsPointerOverUIObject() const {
    return Interface::Instance->IsOverInterface(fingerCurPos);
}

bool ControlManagerGame::OverCreativePanel() const {
    return CreativeTopMenu::IsCreativeActive && IsPointerOverUIObject();
}

void ControlManagerGame::OnFrame() {
    if (activeInput == InputType::none) return;
    tap_timer += Time::deltaTime();
    if (Input::Instance->touches().empty()) {
        // A touch that a menu cut short by pausing the input never reports its end.
        if (isHolding) EndLookOffset();
    } else {
        fingerCurPos = ControlManager::Instance->CursorPos();
    }
    if (tap_timer > tap_timer_max || glm::distance(fingerCurPos, fingerDownTapPos) > maxOffset * tapShare)
        isTap = false;

    const Vector2 offset = StepPad();
    if (!OverCreativePanel()) SlideAction(offset);
}

Vector2 ControlManagerGame::StepPad() {
    Vector2 offset = fingerCurPos - fingerDownPos;
    offset *= maxOffset / std::max(maxOffset, glm::length(offset));
    fingerDownPos = Lerp(fingerCurPos - offset, fingerCurPos, 3 * Time::deltaTime());
    return offset / maxOffset;
}

void ControlManagerGame::SlideAction(Vector2 offset) {
    const LvlMode mode = GameData::data->LevelMode;
    const bool fixedView = mode == LvlMode::cannon || mode == LvlMode::helicopter;
    if (activeInput == InputType::rocket) {
        rocketAim = -offset * rocketOutput;
    } else if (activeInput == InputType::generic || (activeInput == InputType::finishing && !fixedView)) {
        // The pad stands still in a pause, so its last output would turn the orbit for as long as that lasts.
        if (Time::deltaTime() > 0) CameraFollow::Instance->SetInput(-offset * orbitOutput);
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
    if (activeInput != InputType::generic || OnLastBomb()) return;
    CameraManager::Instance->SetFollowOffset(StaticValues::CameraIngameLookOffset(), true, 2.5f);
}

void ControlManagerGame::EndLookOffset() {
    isHolding = false;
    CancelTimer("SetLookOffset");
    if (activeInput != InputType::generic || OnLastBomb()) return;
    CameraManager::Instance->SetFollowOffset(StaticValues::CameraIngameOffset(), true, 4);
}

void ControlManagerGame::TapAction() {
    if (activeInput == InputType::none || IsPointerOverUIObject()) return;
    if (activeInput == InputType::rocket && CameraFollow::Instance->IsFollowingRocket()) return;  // One at a time.
    if (activeInput == InputType::finishing) {
        GameLogic::Instance->FinishIt();
        return;
    }
    const Ray ray = cameraMain->ScreenPointToRay(fingerCurPos);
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
    BombManager::Instance->SetBomb(ray.At(reach) - BombManager::Instance->BombThrowStartPos());
    MenuHelpIngame::Instance->TrackTap();
}

}  // namespace Quillmere::ControlSystem
