/*
 * Takes pictures of the upgrade, talent, artifact and skin screens. Each page launches the game at
 * the hub with everything unlocked and coins in hand, writes the state it wants directly into the
 * save data or the managers, and then opens or changes a screen by taps so that the picture shows
 * that state.
 */
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/artifacts/MenuArtifactsInfo.h"
#include "economy/skins/SkinsManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"
#include "ui/home/MenuNavigation.h"

namespace {

// Unlocking and paying come after the launch, since the currency manager is reached through its
// running instance.
Driver& LaunchRich(Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::home);
    Unlocks::All();
    CurrencyManager::Instance->AddCurrency(GameCurrencyType::coins, 12'400, false, false);
    return driver;
}

// The 0.9 seconds let the screen react to the tap and settle before the picture.
void TapAndSave(Gallery& gallery, Driver& driver, std::string_view path, const std::string& name) {
    driver.Tap(path);
    driver.Run(0.9f);
    gallery.Save(name);
}

const GalleryPage upgrades("upgrades", [](Gallery& gallery) {
    Driver& driver = LaunchRich(gallery);
    // All of this is set before the tap, so the screen opens with it.
    DataProgress::data->stage_total_done = 6;
    DataBombs::data->bomb_upgrades[BombType::gen] = 14;
    DataArmory::data->designs[BombType::gen] = 38;
    DataArmory::data->designs[BombType::barrel] = 7;
    TapAndSave(gallery, driver, "MenuNavigation/Upgrades", "upgrades");
});

const GalleryPage talents("talents", [](Gallery& gallery) {
    Driver& driver = LaunchRich(gallery);
    TapAndSave(gallery, driver, "MenuNavigation/Talents", "talents-first");
    // The count is moved on behind the open screen; the tap on Buy then makes a purchase from
    // there, so the talents in between need no taps.
    DataUser::data->talents_upgrades = 7;
    TapAndSave(gallery, driver, "MenuTalents/Buy", "talents");
    DataUser::data->talents_upgrades = 9;
    TapAndSave(gallery, driver, "MenuTalents/Buy", "talents-gate");
});

const GalleryPage artifacts("artifacts", [](Gallery& gallery) {
    Driver& driver = LaunchRich(gallery);
    TapAndSave(gallery, driver, "MenuNavigation/Artifacts", "artifacts-empty");
    // Even steps give 14 artifacts spread over the four groups 0 to 3. For i = 12 the call is (1,
    // 5, 1 + 60 % 12) = (1, 5, 1); for i = 26 it is (3, 5, 11). The pairs equipped below, {2, 0},
    // {3, 3} and {1, 5}, are among those added here.
    for (int i = 0; i < 28; i += 2) ArtifactsManager::AddArtifact(i / 7, i % 7, 1 + i * 5 % 12);
    DataArtifacts::data->used_artifacts = {0, 2, 4, 101, 103, 105, 200, 202, 301, 303};
    ArtifactsManager::Instance->ArtifactEquipAction({2, 0});
    ArtifactsManager::Instance->ArtifactEquipAction({3, 3});
    driver.Run(1);
    gallery.Save("artifacts");
    ArtifactsManager::Instance->ArtifactEquipAction({1, 5});
    TapAndSave(gallery, driver, "MenuArtifacts/legendary1", "artifacts-info");
    TapAndSave(gallery, driver, "MenuArtifactsInfo/Equip", "artifacts-swap");
    driver.Tap("MenuArtifacts/Slot0");
    MenuArtifactsInfo::Instance->ShowMenu({2, 4, 3}, true);
    driver.Run(1);
    gallery.Save("artifacts-view");
});

const GalleryPage skins("skins", [](Gallery& gallery) {
    Driver& driver = LaunchRich(gallery);
    // ShowSkins is called directly and not through a button of the hub, so the page puts away the
    // active tab and the navigation itself.
    MenuNavigation::Instance->HideActiveMenu(NavAnimType::gen);
    MenuNavigation::Instance->HideMenu();
    SkinsManager::Instance->ShowSkins();
    TapAndSave(gallery, driver, "Skins/Look1", "skins-locked");
    TapAndSave(gallery, driver, "Skins/Look1/Action", "skins");
    SkinsManager::Instance->UpdateSkinUI(int(BombType::black), 1, false);
    driver.Run(0.5f);
    gallery.Save("skins-bomb");
});

}  // namespace
