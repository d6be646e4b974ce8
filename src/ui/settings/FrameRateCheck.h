#pragma once

/// Watches the frame rate until it is good enough, and says when it has been too low for too long.
class FrameRateCheck {
public:
    /// Does nothing while it runs.
    void Start();
    void Stop() { isCheckFPS = false; }
    bool running() const { return isCheckFPS; }
    /// Counts a frame of that length. True at every fourth slow verdict, over however many checks.
    bool Count(float seconds);

private:
    static constexpr float goodFramerate = 50;
    static constexpr float m_refreshTime = 0.5f;  ///< Seconds over which the rate is measured.
    static constexpr float fpsDelay = 2;          ///< Seconds between two verdicts.
    static constexpr float warmUp = 1;            ///< The first comes this much later.
    static constexpr int triedFPSMax = 4;

    bool isCheckFPS = false;
    int m_frameCounter = 0, triedFPS = 0;
    float m_timeCounter = 0, m_lastFramerate = 0, fpsTimer = 0;
};
