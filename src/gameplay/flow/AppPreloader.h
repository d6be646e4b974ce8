#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Label;
class ProgressBar;
struct OstrelGlimtInitCallbackResult;

/// The loading screen. Once the publisher's services are up it loads the main scene behind a bar that runs on a
/// clock of its own, raises `PreloadDelay` when both are done, and fades away when the first level is prepared.
class AppPreloader : public Component {
public:
    explicit AppPreloader(std::string version) : version(std::move(version)) {}

    /// Makes its node the loading screen.
    void Build();
    void StartLoading();

    int MainSceneID = 1;
    float InitializationDelay = 3;     ///< Seconds of bar time to reach the end.
    float loadingSpeedChange = 0.25f;  ///< Seconds between two draws of the bar's speed.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

    void onInitFinished(const OstrelGlimtInitCallbackResult&) { StartLoading(); }
    void RefreshLoadingSpeed();
    Routine LoadMainScene();
    void GamePrepared();
    void DestroyPreloader();
    void RunBar();
    void FadeOut();

    std::string version;
    float loadingTimer = 0, loadingSpeedTimer = 0;
    float loadingSpeed = 0;  ///< Seconds of bar time in a second.
    float alphaCur = 0;
    bool startLoading = false, hideLoading = false, isSceneLoaded = false;

    Ref<ProgressBar> slider_progress;
    Ref<Label> text_progress, text_gameversion;
    Ref<CanvasGroup> canvasGroup;
};
