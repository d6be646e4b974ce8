#include "content/scenery/World.h"
#include "framework/data/DataProgress.h"
#include "gameplay/view/CameraFollow.h"
#include "playtest/Gallery.h"
#include "playtest/gallery/LevelView.h"

#include <fmt/format.h>

namespace {

/// Each level of a world before its first throw, and the last one from the other sides as well.
void TakeWorld(Gallery& gallery, int index) {
    Driver& driver = LaunchForLevels(gallery);
    const int count = int(World{index}.levels.size());
    for (int number = 0; number < count; ++number) {
        ShowLevel(driver, index, number);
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
        SceneryPage{fmt::format("world{}", index), [index](Gallery& gallery) { TakeWorld(gallery, index); }};
    }
    return true;
}();

}  // namespace
