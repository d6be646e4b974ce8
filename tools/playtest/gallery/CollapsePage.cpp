#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/data/DataGame.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Gallery.h"
#include "ui/level/MenuHelpIngame.h"

namespace {

/// A building whose lowest blocks are knocked out, from the first crack to the heap.
void TakeCollapse(Gallery& gallery, Driver& driver, int level) {
    LevelManager& levels = *LevelManager::Instance;
    levels.PrepareBonusLevel(0, level);
    driver.RunUntil([&] { return levels.LevelReady(); });
    DataGame::data->health_scale = 1;  // The same pictures at any difficulty.
    levels.CurLvlInfo()->UpdateBuildingHealth();
    driver.Run(1);
    MenuHelpIngame::Instance->HideHelp();
    for (ObjectBreak* block : levels.CurLvlInfo()->Breaks()) {
        if (!block->isDynamic && block->Center().y < 26) block->Demolish();
    }

    int picture = 0;
    for (float seconds : {0.7f, 0.8f, 1.f, 3.5f}) {
        driver.Run(seconds);
        gallery.Save(fmt::format("collapse{}-{}", level, picture++));
    }
}

const SceneryPage page("collapse", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    driver.RunUntil([] { return LevelManager::Instance->LevelReady(); });
    driver.Run(4);  // Past the hand-over, which starts the first level by itself.

    // Damage numbers face the first world camera, and every world camera letters them.
    Camera::main()->SetEnabled(false);
    Node& eye = Node::Create("Camera");
    eye.SetPosition({90, 110, -220});
    eye.LookAt({0, 55, 0});
    eye.Add<Camera>().depth = 10;
    for (int level : {1, 4}) TakeCollapse(gallery, driver, level);
});

}  // namespace
