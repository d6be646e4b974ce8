#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace Quillmere::ControlSystem {

/// Follows the first touch and raises `TouchStart`, `TouchEnd` and `DoubleTap`. While its input is off, which it is at
/// first, the interface takes no taps either. It outlives scene loads.
class ControlManager : public Component, public SingleInstance<ControlManager> {
public:
    /// Input off now, and on again after `pauseTime` unscaled seconds; 0 means at the next frame.
    void PauseInput(float pauseTime);
    /// Input off until the next `PauseInput` ends. A tap in progress ends without its `TouchEnd`.
    void StopInput();

    bool inputActive() const { return controlActive; }
    /// In screen pixels.
    Vector2 CursorPos() const { return cursorCurPos; }
    Vector2 CursorBeginPos() const { return cursorBeginPos; }

private:
    static constexpr float doubleTapRange = 0.2f;  ///< Seconds from one beginning to the next.

    void OnCreated() override;
    void OnFrame() override;
    void ControlActivate();
    void TrackFirstTouch();
    void CheckBegin();
    void CheckRelease();

    Vector2 cursorCurPos, cursorBeginPos;
    bool controlActive = false, isPaused = false, isActiveTap = false, forceTapBegin = false;
    float pauseTimer = 0, pauseDelay = 0;
    int touchID = 0;
    size_t touchCount = 0;
    bool doubleTapTrack = false;
    int doubleTapCount = 0;
    float doubleTapTimer = 0;
};

}  // namespace Quillmere::ControlSystem

using Quillmere::ControlSystem::ControlManager;
