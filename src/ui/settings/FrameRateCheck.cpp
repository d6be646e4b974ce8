#include "ui/settings/FrameRateCheck.h"

#include <utility>

void FrameRateCheck::Start() {
    if (!std::exchange(isCheckFPS, true)) fpsTimer = -warmUp;
}

bool FrameRateCheck::Count(float seconds) {
    if (!isCheckFPS) return false;
    if (m_timeCounter < m_refreshTime) {
        ++m_frameCounter;
        m_timeCounter += seconds;
    } else {
        m_lastFramerate = float(std::exchange(m_frameCounter, 0)) / std::exchange(m_timeCounter, 0);
    }

    fpsTimer += seconds;
    if (fpsTimer <= fpsDelay) return false;
    fpsTimer = 0;
    if (m_lastFramerate >= goodFramerate) {
        Stop();
        return false;
    }
    triedFPS = (triedFPS + 1) % triedFPSMax;
    return triedFPS == 0;
}
