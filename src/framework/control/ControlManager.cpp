/*
 * Turns the first touch into a tap with a beginning and an end, and announces both as events.
 * Input starts switched off and comes on when the countdown of `PauseInput` runs out in `OnFrame`.
 * An active frame follows the finger first, then ages the double-tap window, and only then looks
 * for a beginning and a release, so that these work with the newest position.
 */
#include "framework/control/ControlManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "framework/events/EventsManager.h"
#include "ui/creative/CreativeTopMenu.h"

namespace Quillmere::ControlSystem {

void ControlManager::OnCreated() {
    Scenes::Instance->KeepAcrossScenes(node());
    StopInput();
}

void ControlManager::PauseInput(float pauseTime) {
    StopInput();
    // Has to follow `StopInput`, which clears this flag and thereby also cancels an earlier pause.
    isPaused = true;
    pauseTimer = 0;
    pauseDelay = pauseTime;
}

void ControlManager::StopInput() {
    isPaused = controlActive = isActiveTap = doubleTapTrack = false;
    Interface::Instance->SetInputEnabled(false);
}

void ControlManager::ControlActivate() {
    Interface::Instance->SetInputEnabled(true);
    controlActive = true;
    // A finger that went down during the pause is past its `began` phase; the flag lets it start a
    // tap all the same.
    forceTapBegin = !Input::Instance->touches().empty();
}

void ControlManager::OnFrame() {
    if (isPaused && (pauseTimer += Time::unscaledDeltaTime()) >= pauseDelay) {
        isPaused = false;
        ControlActivate();
    }
    if (CreativeTopMenu::IsCreativeVisibile) {
        CheckRelease();
        return;
    }
    if (!controlActive) return;

    TrackFirstTouch();
    if (doubleTapTrack && (doubleTapTimer += Time::unscaledDeltaTime()) > doubleTapRange) doubleTapTrack = false;
    CheckBegin();
    CheckRelease();
}

void ControlManager::TrackFirstTouch() {
    const auto touches = Input::Instance->touches();
    if (touches.empty()) return;
    cursorCurPos = touches[0].position;
    if (touches[0].fingerId == touchID && touches.size() == touchCount) return;
    touchID = touches[0].fingerId;
    touchCount = touches.size();
    cursorBeginPos = cursorCurPos;
}

void ControlManager::CheckBegin() {
    if (isActiveTap) return;
    const auto touches = Input::Instance->touches();
    // Used up even when no touch is left, so that it cannot force a later one.
    const bool forced = std::exchange(forceTapBegin, false);
    if (touches.empty() || (touches[0].phase != TouchPhase::began && !forced)) return;

    cursorBeginPos = cursorCurPos;
    isActiveTap = true;
    if (!doubleTapTrack) {
        doubleTapTrack = true;
        doubleTapCount = 0;
        doubleTapTimer = 0;
    }
    ++doubleTapCount;
    EventsManager::Instance->TriggerEvent(EventName::TouchStart, cursorBeginPos);
}

void ControlManager::CheckRelease() {
    if (!isActiveTap) return;
    const auto touches = Input::Instance->touches();
    if (touches.empty() || touches[0].lifted() || CreativeTopMenu::IsCreativeVisibile) {
        isActiveTap = false;
        EventsManager::Instance->TriggerEvent(EventName::TouchEnd, cursorCurPos);
    }
    // Reached in the frame in which the second tap begins, without waiting for its release.
    // Beginnings 0.15 seconds apart make a double tap; at 0.25 the window has closed, and the
    // second counts as a new first.
    if (doubleTapTrack && doubleTapCount == 2) {
        doubleTapTrack = false;
        EventsManager::Instance->TriggerEvent(EventName::DoubleTap);
    }
}

}  // namespace Quillmere::ControlSystem
