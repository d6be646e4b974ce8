#include "content/scenery/World.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/view/CameraFollow.h"
#include "playtest/Gallery.h"
#include "ui/level/MenuHelpIngame.h"

#include <fmt/format.h>

namespace {

/// Each level of a world before its first throw, and the last one from the other sides as well.
void TakeWorld(Gallery& gallery, int index) {
    Driver& driver = gallery.Launch();
    driver.Run(12);  // Past the loading screen, which starts the first level by itself.

    DataProgress::data->level_total_done = 1;  // No more hints.
    MenuHelpIngame::Instance->HideHelp();

    LevelManager& levels = *LevelManager::Instance;
    const int count = int(World{index}.levels.size());
    for (int number = 0; number < count; ++number) {
        levels.PrepareBonusLevel(index, number);
        driver.RunUntil([&] { return levels.LevelReady(); });
        CameraFollow::Instance->ResetCamera();
        CameraFollow::Instance->BeginCamera();
        driver.Run(4);
        gallery.Save(fmt::format("world{}-level{}", index, number));
    }
    for (int quarter = 1; quarter < 4; ++quarter) {
        CameraFollow::Instance->SetInput({0.25f, 0});
        driver.Run(2);
        gallery.Save(fmt::format("world{}-side{}", index, quarter));
    }
}

[[maybe_unused]] const bool registered = [] {
    for (int index = 0; index < DataProgress::worldCount; ++index) {
        GalleryPage{fmt::format("world{}", index), [index](Gallery& gallery) { TakeWorld(gallery, index); }};
    }
    return true;
}();

}  // namespace
