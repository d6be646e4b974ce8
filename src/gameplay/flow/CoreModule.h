#pragma once

#include "engine/scene/Component.h"

/// Runs the game between levels: from the loading screen or the curtain to the home hub, or to the very first level.
class CoreModule : public Component {
private:
    static constexpr float processingDelay = 2.5f;  ///< The least the curtain stays up between levels, in seconds.

    void OnEnabled() override;
    void OnFrame() override;
    void OnGameLoaded();
    void OnPreloadDelay();
    /// The hand-over. It waits for the loading bar and for the curtain, each of which calls it again.
    void GamePrepared();
    void BeginGame();
    void EndGame();

    bool launchDelay = true;  ///< The loading bar is still running.
    bool gamePrepared = false;
    bool isProcessingDelay = false;
    bool isProcessingReady = false;  ///< The level was ready before the curtain's time was up.
    float processingTimer = 0;
};
