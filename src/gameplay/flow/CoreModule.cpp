/*
 * Reacts to the game's events to prepare a level, reset the machinery around it and hand over to
 * the home hub or straight to the first level. OnGameLoaded and EndGame start a preparation, and
 * the GamePrepared event that follows leads to the hand-over. At launch that also waits for
 * PreloadDelay, and after a level for `processingDelay`; whichever comes last completes it.
 */
#include "gameplay/flow/CoreModule.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/wallet/CurrencyShowType.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/storage/Preferences.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControlManagerGame.h"
#include "framework/control/InputType.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "framework/time/TimeManager.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/WeatherManager.h"
#include "gameplay/view/CameraFollow.h"
#include "gameplay/view/CameraManager.h"
#include "gameplay/view/HandsLogic.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/frame/NavAnimType.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/MenuNavigation.h"

namespace {

constexpr int dataVersion = 5;
constexpr float inputPause = 0.2f;

constexpr std::pair<ChanceType, int> chancePercents[] = {
    {ChanceType::shopLootCaseSimple, 30}, {ChanceType::shopLootCaseEpic, 20}, {ChanceType::shopLootCaseSuper, 25},
    {ChanceType::stageChestKeyType, 33},  {ChanceType::forceEquipWeapon, 20}, {ChanceType::forceEquipGrenade, 15}};

/// The decorations follow the device's calendar, not network time.
int DayOfYear() {
    const DateTime today = DateTime::DeviceNow().date();
    // January 1 is 0 days after itself, hence the 1 added: the count starts at 1.
    return int((today - DateTime(today.year(), 1, 1)).totalDays()) + 1;
}

void CheckHall() {
    const int day = DayOfYear();
    // In a common year October 10 to November 2; a leap year shifts both a day earlier.
    GameData::data->GoHall = day >= 283 && day <= 306;
}

void CheckChris() {
    const int day = DayOfYear();
    // The season crosses the new year, so its two ends are joined by an or: December 13 to January
    // 9 in a common year.
    GameData::data->GoChris = day >= 347 || day <= 9;
}

void ResetLevelMachinery() {
    CameraManager::Instance->UICameraView(false);
    ControlManagerGame::Instance->SetInputID(InputType::none);
    ControlManager::Instance->StopInput();
    CameraFollow::Instance->ResetCamera();
    HandsLogic::Instance->HideHands(true);
    WeatherManager::Instance->RandomWeather();
    BombManager::Instance->ResetBombs();
    ArtifactsManager::RefreshAllSkills();
    CheckHall();
    CheckChris();
}

void OpenHome() {
    ControlManager::Instance->PauseInput(inputPause);
    MenuHomeProgress::Instance->PrepareProgressItems();
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    MenuHome::Instance->ShowMenu(NavAnimType::gen);
    if (!DataProgress::data->progress_new) MenuNavigation::Instance->ShowMenu(-1);
}

}  // namespace

void CoreModule::OnEnabled() {
    Listen(this, EventName::PreloadFinished, &CoreModule::OnGameLoaded);
    Listen(this, EventName::GamePrepared, &CoreModule::GamePrepared);
    Listen(this, EventName::LevelStart, &CoreModule::BeginGame);
    Listen(this, EventName::LevelEnd, &CoreModule::EndGame);
    Listen(this, EventName::PreloadDelay, &CoreModule::OnPreloadDelay);
}

void CoreModule::OnFrame() {
    if (!isProcessingDelay) return;
    processingTimer += TimeManager::UnscaledDeltaTime();
    if (processingTimer <= processingDelay) return;
    isProcessingDelay = false;
    // The level was ready early and its hand-over was put off, so it is made up here. A level that
    // comes later passes straight through.
    if (isProcessingReady) GamePrepared();
}

void CoreModule::OnGameLoaded() {
    CheckHall();
    CheckChris();  // The first world is decorated before the first hand-over.
    gamePrepared = false;
    LevelManager::Instance->PrepareMainLevel();
}

void CoreModule::OnPreloadDelay() {
    // The exchange lifts the launch block for good before GamePrepared checks it. If no level is
    // ready yet, the later event completes the hand-over alone.
    if (std::exchange(launchDelay, false) && gamePrepared) GamePrepared();
}

void CoreModule::GamePrepared() {
    if (isProcessingDelay) {
        isProcessingReady = true;
        return;
    }
    ResetLevelMachinery();
    // Set before the launch check, so that OnPreloadDelay knows it can repeat the call; the reset
    // above then runs twice.
    gamePrepared = true;
    if (launchDelay) return;

    OstrelGlimt::OnGameInteractable();
    Preferences& preferences = *Preferences::Instance;
    if (preferences.GetInt("DataUpdate", 0) < dataVersion) preferences.SetInt("DataUpdate", dataVersion);
    for (const auto& [chance, percent] : chancePercents) RandomManager::InitChance(chance, percent);
    AmbientManager::Instance->Play(AmbientType::menu, -1);

    EventsManager& bus = *EventsManager::Instance;
    // BeginGame counts a start, so after a first level that was lost the player lands at home even
    // with no level done.
    if (DataProgress::data->level_total_done != 0 || SessionData::data->GameStarted != 0) {
        OpenHome();
    } else {
        bus.TriggerEvent(EventName::LevelPrepare);
        bus.TriggerEvent(EventName::LevelStart);
    }
    bus.TriggerEvent(EventName::ProcessingEnd);
}

void CoreModule::BeginGame() {
    ControlManager::Instance->PauseInput(inputPause);
    MenuNavigation::Instance->HideMenu();
    ++SessionData::data->GameStarted;
}

void CoreModule::EndGame() {
    // The curtain's state is set before PrepareMainLevel, so that a GamePrepared raised from there
    // finds the delay running and waits.
    processingTimer = 0;
    isProcessingDelay = true;
    isProcessingReady = false;
    EventsManager::Instance->TriggerEvent(EventName::ProcessingStart, true);
    LevelManager::Instance->PrepareMainLevel();
}
