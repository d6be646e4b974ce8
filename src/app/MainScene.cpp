#include "app/MainScene.h"

#include "app/GameOptions.h"
#include "economy/ads/AdsSystem.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/control/ControlManager.h"
#include "framework/control/ControlManagerGame.h"
#include "framework/data/DataManager.h"
#include "framework/load/LoadManager.h"
#include "framework/random/RandomManager.h"
#include "framework/time/NTPDate.h"
#include "framework/time/TimeManager.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/TextInfoLogic.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/flow/AppLoaded.h"
#include "gameplay/flow/CoreModule.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/progress/ProgressManager.h"
#include "gameplay/view/CameraManager.h"
#include "gameplay/view/HandsLogic.h"

namespace {

/// The saves come first: everything else reads them when it is created.
void AddFramework(Node& root, const GameOptions& options) {
    DataManager::Build(root);
    root.AddChild("RandomManager").Add<RandomManager>();
    Node& time = root.AddChild("Time");
    time.Add<NTPDate>(options.timeServer ? std::vector{*options.timeServer} : NTPDate::PublicServers());
    time.Add<TimeManager>();
    root.AddChild("LoadManager").Add<LoadManager>();
    root.AddChild("AnalyticManager").Add<AnalyticManager>();
    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("AmbientManager").Add<AmbientManager>();
    ControlManager::Instance->PauseInput(0);  // TODO(#4): remove; CoreModule turns input on at the hand-over.
}

void AddEconomy(Node& root) {
    root.AddChild("CurrencyManager").Add<CurrencyManager>();
    root.AddChild("AdsSystem").Add<AdsSystem>();
    root.AddChild("UpgradesManager").Add<UpgradesManager>();
    root.AddChild("ArtifactsManager").Add<ArtifactsManager>();
}

void AddView(Node& root) {
    const auto& cameras = CameraManager::Build(root).Cameras;
    Node& hands = cameras[CameraManager::handsCamera]->node().AddChild("Hands");
    hands.Add<HandsLogic>(HandsRig::Build(hands));
    root.AddChild("ControlManagerGame").Add<ControlManagerGame>(*cameras[CameraManager::worldCamera]);
}

void AddGameplay(Node& root) {
    AddView(root);
    root.AddChild("ProgressManager").Add<ProgressManager>();
    root.AddChild("DifficultyManager").Add<DifficultyManager>();
    root.AddChild("ParticleManager").Add<ParticleManager>();
    root.AddChild("TextInfoLogic").Add<TextInfoLogic>();
    root.AddChild("GameLogic").Add<GameLogic>();
    root.AddChild("LevelManager").Add<LevelManager>();
    root.AddChild("CoreModule").Add<CoreModule>();
}

/// After the economy: on a new day the ad rules must read yesterday's counts before the ad rewards reset them.
void AddFeatures(Node& root) {
    root.AddChild("TaskCenterManager").Add<TaskCenterManager>();
}

void AddMenus([[maybe_unused]] Node& root) {}

}  // namespace

void BuildMainScene(Node& scene, const GameOptions& options) {
    AddFramework(scene.AddChild("Framework"), options);
    AddEconomy(scene.AddChild("Economy"));
    AddGameplay(scene.AddChild("Gameplay"));
    AddFeatures(scene.AddChild("Features"));
    AddMenus(scene.AddChild("Menus"));
    // Last, so that everything else has started when it speaks.
    scene.AddChild("AppLoaded").Add<AppLoaded>();
}
