#include "playtest/gallery/LevelView.h"

#include "framework/data/DataProgress.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/WeatherManager.h"
#include "gameplay/view/CameraFollow.h"
#include "ui/level/MenuHelpIngame.h"

Driver& LaunchForLevels(Gallery& gallery, const std::function<void(DriverOptions&)>& adjust) {
    Driver& driver = gallery.Launch(DriverOptions::Start::mainScene, adjust);
    driver.Run(12);  // Past the loading screen, which starts the first level by itself.
    DataProgress::data->level_total_done = 1;
    MenuHelpIngame::Instance->HideHelp();
    return driver;
}

void ShowLevel(Driver& driver, int world, int number) {
    LevelManager& levels = *LevelManager::Instance;
    levels.PrepareBonusLevel(world, number);
    driver.RunUntil([&] { return levels.LevelReady(); });
    WeatherManager::Instance->SetWeather(int(WeatherManager::Weather::day));
    CameraFollow::Instance->ResetCamera();
    CameraFollow::Instance->BeginCamera();
    driver.Run(4);
}
