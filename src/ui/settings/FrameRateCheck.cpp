/*
 * Measures the frame rate over windows of about half a second and judges the latest one at
 * intervals. A good verdict ends the check, while slow ones add up until Count returns true.
 */
#include "ui/settings/FrameRateCheck.h"

#include <utility>

void FrameRateCheck::Start() {
    // From -1, the timer needs a little over three seconds to pass fpsDelay.
    if (!std::exchange(isCheckFPS, true)) fpsTimer = -warmUp;
}

bool FrameRateCheck::Count(float seconds) {
    if (!isCheckFPS) return false;
    // The verdict reads the rate measured up to the frame before.
    bool tooSlow = false;
    fpsTimer += seconds;
    if (fpsTimer > fpsDelay) {
        fpsTimer = 0;
        if (m_lastFramerate >= goodFramerate) {
            Stop();
        } else {
            // Runs 1, 2, 3, 0, and only the return to 0 is reported.
            triedFPS = (triedFPS + 1) % triedFPSMax;
            tooSlow = triedFPS == 0;
        }
    }

    if (m_timeCounter < m_refreshTime) {
        ++m_frameCounter;
        m_timeCounter += seconds;
    } else {
        m_lastFramerate = float(std::exchange(m_frameCounter, 0)) / std::exchange(m_timeCounter, 0);
    }
    return tooSlow;
}
