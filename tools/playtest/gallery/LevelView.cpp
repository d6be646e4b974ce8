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
    // Played as the player's next main level, so that the HUD shows its name and its bomb set.
    DataProgress& progress = *DataProgress::data;
    progress.world_id = world;
    progress.lvl_id = number;
    progress.stage_new = progress.progress_new = false;
    LevelManager& levels = *LevelManager::Instance;
    levels.PrepareMainLevel();
    driver.RunUntil([&] { return levels.LevelReady() && driver.CanTap("MenuHome/Begin"); });
    driver.Tap("MenuHome/Begin");
    driver.RunUntil([&] { return driver.CanTap("MenuGame/Pause"); });
    WeatherManager::Instance->SetWeather(int(WeatherManager::Weather::day));
    CameraFollow::Instance->ResetCamera();
    CameraFollow::Instance->BeginCamera();
    driver.Run(4);
}
