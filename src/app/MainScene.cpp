#include "app/MainScene.h"

#include "app/GameOptions.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManager.h"

namespace {

/// The saves come first: everything else reads them when it is created.
void AddFramework(Node& root, [[maybe_unused]] const GameOptions& options) {
    DataManager::Build(root);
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
