/*
 * Saves pictures of the screens around a level: play, pause, defeat and victory, then the swipe
 * and tap hints, then the tabs of the creative menu. Each page launches its own game. The first
 * page plays two levels, the second with artifacts equipped, and applies damage directly in place
 * of throws.
 */
#include "economy/artifacts/ArtifactsManager.h"
#include "engine/input/Input.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Gallery.h"
#include "playtest/LevelChoice.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/level/MenuGame.h"
#include "ui/level/MenuPause.h"
#include "ui/level/MenuSecondChance.h"

#include <fmt/format.h>

namespace {

// Fills slots 0, 1 and 2 in the order of the list. Each artifact is added first, then equipped
// under the same pair of numbers.
void EquipArtifacts() {
    int slot = 0;
    for (const ArtifactFamily family :
         {ArtifactFamily::attack, ArtifactFamily::double_radius, ArtifactFamily::more_bombs}) {
        ArtifactsManager::AddArtifact(1, int(family), 5);
        ArtifactsManager::SetEquippedItem(slot++, 1, int(family));
    }
}

const GalleryPage screens("level-screens", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    const auto save = [&](const char* name, float after = 0.6f) {
        driver.Run(after);
        gallery.Save(fmt::format("level-{}", name));
    };
    // A share of the total health, not of what is left: 0.4 deals 40% of TotalHealth, and 1 deals
    // all of it.
    const auto damage = [](double share) { GameLogic::Instance->ApplyDamage(SessionData::data->TotalHealth * share); };

    StartLevel(driver, {.bombs = {{BombType::gen, 12}, {BombType::black, 5}}});
    damage(0.4);
    save("hud", 0.3f);
    driver.Tap("MenuGame/Pause");
    save("pause");
    driver.Tap("MenuPause/Menu");
    save("quit");
    MenuSecondChance::Instance->ShowMenu();
    save("revive", 3);
    driver.Tap("MenuSecondChance/Decline");
    save("lost", 1.5f);

    EquipArtifacts();
    DataProgress::data->world_lvls_done = 2;
    DataBombs::data->bomb_type_count[BombType::barrel] = 0;
    DataManager::SaveAllData();
    StartLevel(driver, {.world = 1, .bombs = {{BombType::gen, 12}, {BombType::ball, 5}, {BombType::mul, 3}}});
    driver.Tap("MenuGameBombs/Bomb1");
    save("hud-skills");
    driver.Tap("MenuGame/Pause");
    save("pause-skills");
    damage(1);
    GameLogic::Instance->GameEnded(true);
    save("won", 2);
    DataCurrency::data->currencies[GameCurrencyType::skipits] = 1;
    driver.Tap("MenuFinished/Double");
    save("won-doubled", 1.5f);
});

const GalleryPage hints("level-hints", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    StartLevel(driver, {.hint = true});
    gallery.Save("level-hint-swipe");
    const Vector2 middle = Vector2{driver.options.size} / 2.0f;
    driver.Press(middle);
    // Moves 3 further right each time, to 90 from the middle after 30 steps, so that the game sees
    // a swipe and not one jump. The picture comes before Release, with the swipe still going on.
    for (int step = 1; step <= 30; ++step) {
        driver.MoveTo(middle + Vector2{float(step) * 3, 0});
        driver.Step();
    }
    gallery.Save("level-hint-swiping");
    driver.Release();
    driver.Drag(middle, middle + Vector2{80, 0}, 0.8f);
    driver.Run(0.4f);
    gallery.Save("level-hint-tap");
});

const GalleryPage creative("creative", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::home, [](DriverOptions& options) {
        options.scene.isCreativeActive = options.scene.ActiveHAND = true;
    });
    CreativeTopMenu::Instance->ShowMenu();
    // Stays on for the first tab's picture only: the end of the first pass feeds false, and later
    // passes just repeat that.
    Input::Instance->FeedSecondary(true);
    for (int tab = 0; tab < 5; ++tab) {
        driver.Tap(fmt::format("CreativeTopMenu/Tabs/Tab{}", tab));
        driver.Run(0.4f);
        gallery.Save(fmt::format("creative-{}", tab));
        Input::Instance->FeedSecondary(false);
    }
});

}  // namespace
