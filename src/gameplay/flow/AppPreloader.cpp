/*
 * Runs the loading screen through two phases, a bar and then a fade, picked each frame from
 * `startLoading` and `hideLoading`. StartLoading sets off the bar and the scene load together, and
 * the bar ends only when its own clock is full and the scene is in. If GamePrepared arrives while
 * the bar still runs, the fade waits for it.
 */
#include "gameplay/flow/AppPreloader.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/events/EventsManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/kit/ProgressBar.h"

#include <fmt/format.h>

namespace {

constexpr float slowestBar = 0.3f, fastestBar = 1.25f;
constexpr float fadeRate = 10;  ///< Per second.
constexpr float fadedOut = 0.01f;

}  // namespace

void AppPreloader::OnCreated() {
    // The screen has to outlive the scene change that LoadMainScene makes.
    Scenes::Instance->KeepAcrossScenes(node());
    text_gameversion->SetText("v." + version);
}

void AppPreloader::OnEnabled() {
    Listen(this, EventName::GamePrepared, &AppPreloader::GamePrepared);
}

void AppPreloader::OnStarted() {
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto& result) { onInitFinished(result); }));
}

void AppPreloader::StartLoading() {
    if (hideLoading) return;
    RefreshLoadingSpeed();
    startLoading = true;
    isSceneLoaded = false;
    StartRoutine(LoadMainScene());
}

void AppPreloader::RefreshLoadingSpeed() {
    loadingSpeedTimer = 0;
    // At 0.3 to 1.25 times real speed the default 3 seconds of bar time take roughly 2.4 to 10
    // seconds.
    loadingSpeed = Random::global().Range(slowestBar, fastestBar);
}

Routine AppPreloader::LoadMainScene() {
    co_await NextFrame{};
    const auto load = Scenes::Instance->LoadAsync(MainSceneID);
    load->allowActivation = false;
    while (!load->done) {
        // The scene may take over only from here; without this the loop would wait on a load that
        // is not allowed to finish.
        if (load->progress >= SceneLoad::ready) load->allowActivation = true;
        co_await NextFrame{};
    }
    isSceneLoaded = true;
}

void AppPreloader::GamePrepared() {
    alphaCur = 1;
    hideLoading = true;
}

void AppPreloader::OnFrame() {
    if (startLoading) {
        RunBar();
    } else if (hideLoading) {
        FadeOut();
    }
}

void AppPreloader::RunBar() {
    loadingSpeedTimer += Time::deltaTime();
    if (loadingSpeedTimer > loadingSpeedChange) RefreshLoadingSpeed();
    loadingTimer += loadingSpeed * Time::deltaTime();

    const float share = InverseLerp(0, InitializationDelay, loadingTimer);
    slider_progress->SetValue(share);
    text_progress->SetText(fmt::format("{}%", std::lround(share * 100)));
    if (loadingTimer <= InitializationDelay || !isSceneLoaded) return;
    startLoading = false;
    EventsManager::Instance->TriggerEvent(EventName::PreloadDelay);
}

void AppPreloader::FadeOut() {
    // Closes a share of the remaining gap each frame, about a sixth at 60 frames a second. It only
    // creeps towards zero, so below 0.01 it is cut off.
    alphaCur = Lerp(alphaCur, 0.0f, Time::unscaledDeltaTime() * fadeRate);
    canvasGroup->alpha = alphaCur;
    if (alphaCur >= fadedOut) return;
    canvasGroup->alpha = 0;
    hideLoading = false;
    DestroyPreloader();
}

void AppPreloader::DestroyPreloader() {
    node().Destroy();
}
