/*
 * Photographs bombs in the hand, in flight and going off, then the end of a level, the level modes
 * and the rings that bombs fly through. The pages share one pattern: launch, start a level with a
 * chosen stock of bombs, let a LevelBot throw, and run the game for a set time before each
 * picture. Those times decide which moment is caught.
 */
#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "framework/data/SessionData.h"
#include "gameplay/bombs/BombChangeManager.h"
#include "gameplay/bombs/BombChanger.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/bombs/IBomb.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Gallery.h"
#include "playtest/LevelBot.h"
#include "playtest/LevelChoice.h"
#include "ui/level/MenuHelpIngame.h"

namespace {

// Call it after the throw but before the hit: it waits for the damage total to rise above its
// value at the call, so damage already done does not count. The short run afterwards lets the
// blast unfold for the picture.
void RunUntilBlast(Driver& driver) {
    const double before = SessionData::data->DamageReceived;
    driver.RunUntil([&] { return SessionData::data->DamageReceived > before; }, 4);
    driver.Run(0.17f);
}

/// The selected kind in the hand, on its way, and going off.
void TakeThrow(Gallery& gallery, Driver& driver, std::string_view name) {
    LevelBot bot(driver);
    gallery.Save(fmt::format("bomb-{}-0-hand", name));
    bot.ThrowAt({-4, 52, 0});
    driver.Run(0.3f);
    gallery.Save(fmt::format("bomb-{}-1-flight", name));
    // A placed bomb waits for Detonate. Such kinds get a second throw at another spot and an extra
    // picture of both before they are set off; all others go off by themselves, so the damage is
    // awaited.
    if (BombManager::Instance->BombPlacedCount() > 0) {
        driver.Run(0.4f);
        bot.ThrowAt({12, 42, 0});
        driver.Run(1.8f);
        gallery.Save(fmt::format("bomb-{}-1-stuck", name));
        bot.Detonate();
        driver.Run(0.2f);
    } else {
        RunUntilBlast(driver);
    }
    gallery.Save(fmt::format("bomb-{}-2-blast", name));
    driver.Run(0.7f);
    gallery.Save(fmt::format("bomb-{}-3-after", name));
}

const SceneryPage kinds("bomb-kinds", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    // Needs the main kinds to be the enum's values from 0 on. The kind also serves as the level
    // number, so each is shown in a different level.
    for (int kind = 0; kind < mainBombKinds; ++kind) {
        StartLevel(driver, {.level = kind, .bombs = {{BombType(kind), 15}}});
        TakeThrow(gallery, driver, EnumName(BombType(kind)));
    }
    LevelManager::Instance->PrepareBonusLevel(0, 5);
    driver.RunUntil([] { return LevelManager::Instance->LevelReady(); });
    driver.Run(3);
    // The help would otherwise cover the pictures.
    MenuHelpIngame::Instance->HideHelp();
    driver.Run(0.5f);
    TakeThrow(gallery, driver, "bonus");
});

const SceneryPage barrel("bomb-barrel", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    StartLevel(driver, {.bombs = {{BombType::ball, 15}}});
    BombManager& bombs = *BombManager::Instance;
    LevelBot bot(driver);
    bombs.SelectBombID(1);
    driver.Run(1);
    gallery.Save("bomb-barrel-0-hand");
    bot.ThrowAt({2, 50, 0});
    driver.Run(0.25f);
    gallery.Save("bomb-barrel-1-flight");
    // Switches back while the first bomb is still under way, so that the next throw is of the
    // other kind.
    bombs.SelectBombID(0);
    driver.Run(4);
    gallery.Save("bomb-barrel-1-lying");
    // Aims at where the first bomb lies now, after four seconds to come to rest; its place is not
    // known beforehand.
    bot.ThrowAt(bombs.node().GetInChildren<IBomb>()->BombPosition());
    RunUntilBlast(driver);
    gallery.Save("bomb-barrel-2-blast");
});

const GalleryPage finish("level-finish", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    StartLevel(driver, {.level = 1});
    LevelBot bot(driver);
    // The half second runs after every throw, the last one included.
    for (int i = 0; i < 6; ++i, driver.Run(0.5f)) bot.Throw();
    driver.Run(1);
    bot.Detonate();
    // The counter is shared by all calls of `saveAfter`, so the pictures run on from 0 to 7: three
    // after the detonation, one at the finish, four after the tap. The waits add up: the first
    // three pictures come 0.5, 1.2 and 2.2 seconds after the detonation.
    int picture = 0;
    const auto saveAfter = [&](std::initializer_list<float> waits) {
        for (float seconds : waits) {
            driver.Run(seconds);
            gallery.Save(fmt::format("level-finish-{}", picture++));
        }
    };
    saveAfter({0.5f, 0.7f, 1});
    bot.PlayUntilFinish();
    saveAfter({2.5f});
    bot.TapFinish();
    saveAfter({0.2f, 0.4f, 0.7f, 1.5f});
});

const GalleryPage modes("level-modes", [](Gallery& gallery) {
    for (LvlMode mode : {LvlMode::cannon, LvlMode::helicopter, LvlMode::rocket}) {
        // The mode is an option of the launch, so every mode needs a game of its own.
        Driver& driver = gallery.Launch(DriverOptions::Start::mainScene,
                                        [&](DriverOptions& options) { options.scene.LevelMode = mode; });
        StartLevel(driver, {.bombs = {{mode == LvlMode::cannon ? BombType::ball : BombType::rocket, 15}}});
        driver.Run(2);
        // The rocket scheme only aims: its taps throw nothing.
        if (mode != LvlMode::rocket) {
            LevelBot(driver).Throw();
            RunUntilBlast(driver);
        }
        gallery.Save(fmt::format("level-modes-{}", EnumName(mode)));
    }
});

const GalleryPage rings("level-rings", [](Gallery& gallery) {
    for (bool multiplies : {true, false}) {
        // Both launches have the changer and the scales on; only the multipliers differ, and the
        // picture's name follows them.
        Driver& driver = gallery.Launch(DriverOptions::Start::mainScene, [&](DriverOptions& options) {
            options.scene.ActiveChanger = options.scene.ShowScales = true;
            options.scene.ShowMultipliers = multiplies;
        });
        StartLevel(driver, {.bombs = {{BombType::black, 15}}});
        const BombChanger& ring = *BombChangeManager::Instance->node().GetInChildren<BombChanger>();
        // The throw has to wait for the ring to open; the extra 1.5 seconds let it settle for the
        // first picture.
        driver.RunUntil([&] { return ring.IsOpen(); });
        driver.Run(1.5f);
        const std::string name = multiplies ? "level-rings-multiplier" : "level-rings-scale";
        gallery.Save(name);
        LevelBot(driver).ThrowAt(ring.node().position());
        driver.Run(0.9f);
        gallery.Save(name + "-passed");
    }
});

}  // namespace
