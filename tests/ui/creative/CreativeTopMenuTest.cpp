/*
 * Drives the creative panel by taps, once dormant and once active, and reads the outcome from the
 * panel's static fields, the stored preferences and the first bomb. Both tests start at home; the
 * second gets its active panel from the scene option, changes one value in one preset, switches
 * modes and then restarts to see what was kept.
 */
#include "ui/creative/CreativeTopMenu.h"

#include "economy/ads/AdsSystem.h"
#include "engine/storage/Preferences.h"
#include "gameplay/bombs/BombManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(CreativeTopMenuTest, ADormantPanelDoesNotOpen) {
    Driver driver({.start = DriverOptions::Start::home});
    CreativeTopMenu::Instance->ShowMenu();
    EXPECT_FALSE(CreativeTopMenu::IsCreativeActive || CreativeTopMenu::IsCreativeVisibile || AdsSystem::adsRemoved());
}

TEST(CreativeTopMenuTest, PresetsAndModesAreKeptApartAndOutlastTheRun) {
    Driver driver({.start = DriverOptions::Start::home, .scene = {.isCreativeActive = true}});
    EXPECT_EQ(Preferences::Instance->GetFloat("ThrowPower2", 0), 1);
    EXPECT_FALSE(Preferences::Instance->HasKey("CameraFOV0")) << "the camera's values are only stored once changed";
    CreativeTopMenu::Instance->ShowMenu();
    driver.Tap("CreativeTopMenu/Tabs/Tab2");
    driver.Tap("CreativeTopMenu/BoomPower/Slider");
    const float power = CreativeTopMenu::BoomPower;
    EXPECT_GT(power, 2);
    // The other preset still reads 1, so the slider's change stayed where it was made. Tab0 is
    // chosen again because the restart below has to bring back its power.
    driver.Tap("CreativeTopMenu/Player/Presets/Tab1");
    EXPECT_EQ(CreativeTopMenu::BoomPower, 1);
    driver.Tap("CreativeTopMenu/Player/Presets/Tab0");

    driver.Tap("CreativeTopMenu/Tabs/Tab3");
    for (const char* mode : {"CreativeTopMenu/Mode3", "CreativeTopMenu/Mode5"}) {
        driver.Tap(mode);
        driver.Run(2);
    }
    EXPECT_EQ(Preferences::Instance->GetInt("GameModeToggleCannon", -1), 0);
    EXPECT_EQ(BombManager::Instance->GameBombs()[0].bombCount, 32);

    driver.Restart();
    driver.Step(2);
    EXPECT_TRUE(CreativeTopMenu::ForceRocket);
    EXPECT_EQ(CreativeTopMenu::BoomPower, power);
}

}  // namespace
