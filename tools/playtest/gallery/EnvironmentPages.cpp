/*
 * Saves pictures of levels under different weathers and on two dates of the year.
 */
#include "engine/core/Enum.h"
#include "gameplay/level/WeatherManager.h"
#include "playtest/Gallery.h"
#include "playtest/gallery/LevelView.h"

#include <fmt/format.h>

namespace {

using namespace std::chrono;

/// Every weather over a blue sky, over a smoky one and over the night.
const SceneryPage weathers("weather", [](Gallery& gallery) {
    Driver& driver = LaunchForLevels(gallery);
    for (int world : {0, 6, 8}) {
        ShowLevel(driver, world, 0);
        for (auto weather : enumValues<WeatherManager::Weather>) {
            WeatherManager::Instance->SetWeather(int(weather));
            // Gives the new weather a second to replace the previous one, since the level isn't
            // shown again between them.
            driver.Run(1);
            gallery.Save(fmt::format("weather{}-{}", world, EnumName(weather)));
        }
    }
});

const SceneryPage holidays("holiday", [](Gallery& gallery) {
    for (const auto& [name, date] : {std::pair{"autumn", 2027y / 10 / 30}, {"winter", 2027y / 12 / 24}}) {
        // The date goes in through the launch options, so each one needs a launch of its own. Two
        // dates with three worlds each make six pictures.
        Driver& driver =
            LaunchForLevels(gallery, [today = sys_days{date}](DriverOptions& options) { options.now = today; });
        for (int world : {1, 2, 4}) {
            ShowLevel(driver, world, 0);
            gallery.Save(fmt::format("holiday-{}{}", name, world));
        }
    }
});

}  // namespace
