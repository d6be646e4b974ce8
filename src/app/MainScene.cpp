#include "app/MainScene.h"

#include "app/GameOptions.h"
#include "engine/scene/Node.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/control/ControlManager.h"
#include "framework/data/DataManager.h"
#include "framework/load/LoadManager.h"
#include "framework/time/NTPDate.h"
#include "framework/time/TimeManager.h"

namespace {

/// The saves come first: everything else reads them when it is created.
void AddFramework(Node& root, const GameOptions& options) {
    DataManager::Build(root);
    Node& time = root.AddChild("Time");
    time.Add<NTPDate>(options.timeServer ? std::vector{*options.timeServer} : NTPDate::PublicServers());
    time.Add<TimeManager>();
    root.AddChild("LoadManager").Add<LoadManager>();
    root.AddChild("AnalyticManager").Add<AnalyticManager>();
    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("AmbientManager").Add<AmbientManager>();
    ControlManager::Instance->PauseInput(0);  // TODO(#4): remove; CoreModule turns input on at the hand-over.
}

void AddEconomy([[maybe_unused]] Node& root) {}

void AddGameplay([[maybe_unused]] Node& root) {}

/// After the economy: on a new day the ad rules must read yesterday's counts before the ad rewards reset them.
void AddFeatures([[maybe_unused]] Node& root) {}

void AddMenus([[maybe_unused]] Node& root) {}

}  // namespace

void BuildMainScene(Node& scene, const GameOptions& options) {
    AddFramework(scene.AddChild("Framework"), options);
    AddEconomy(scene.AddChild("Economy"));
    AddGameplay(scene.AddChild("Gameplay"));
    AddFeatures(scene.AddChild("Features"));
    AddMenus(scene.AddChild("Menus"));
}
