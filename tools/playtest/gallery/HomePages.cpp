/*
 * Saves the hub at different points of a player's progress, and the settings window. Progress is
 * written in the launch's `prepare` step, so the hub comes up with it; what is changed afterwards
 * shows on the open hub. Within a page the pictures build on each other, since taps and unlocks
 * stay in effect until the next launch.
 */
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuUnlock.h"
#include "ui/settings/MenuSettings.h"

namespace {

// Takes finished stages and the levels done in the current one, and derives the total at three
// levels a stage: 3 stages and 1 level make 10. `more` runs after these are set, so it can add to
// them or overrule them.
Driver& LaunchAt(
    Gallery& gallery, int stages, int levels, std::function<void()> more = [] {}) {
    // Both lambdas copy what they use, so nothing refers to this function's arguments after it
    // returns.
    return gallery.Launch(DriverOptions::Start::home, [=](DriverOptions& options) {
        options.prepare = [=] {
            DataProgress::data->stage_total_done = stages;
            DataProgress::data->world_lvls_done = levels;
            DataProgress::data->level_total_done = stages * 3 + levels;
            more();
        };
    });
}

void Save(Gallery& gallery, Driver& driver, const std::string& name, float after = 0.6f) {
    driver.Run(after);
    gallery.Save(name);
}

const GalleryPage early("home-early", [](Gallery& gallery) {
    Driver& driver = LaunchAt(gallery, 0, 1);
    Save(gallery, driver, "home-early");
    MenuUnlock::Instance->ShowMenu(UnlockType::level_chests);
    Save(gallery, driver, "home-unlock");
    driver.Tap("MenuUnlock/Continue");
    Save(gallery, driver, "home-hint", 2);
    // Moves the first feature on from its hint before the upgrades tab gets state 1, the state
    // that other pages set for their hints.
    Unlocks::Set(UnlockType::level_chests, 5);
    Unlocks::Set(UnlockType::nav_upgrades, 1);
    Save(gallery, driver, "home-tab-hint");
});

const GalleryPage full("home-full", [](Gallery& gallery) {
    Driver& driver = LaunchAt(gallery, 3, 1, [] {
        Unlocks::All();
        DataAds::data->total_fs = 1;
    });
    Save(gallery, driver, "home-full");
});

/// Every button, counter and tag that the hub can have at once.
const GalleryPage crowded("home-crowded", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::home, [](DriverOptions& options) {
        options.remoteConfig = Engine::AssetPath("config/example.json");
        options.prepare = [] {
            Unlocks::All();
            // Its share stands as a badge on the Begin button's bomb chips.
            ArtifactsManager::AddArtifact(1, int(ArtifactFamily::more_bombs), 1);
            ArtifactsManager::SetEquippedItem(0, 1, int(ArtifactFamily::more_bombs));
        };
    });
    // Granted after the launch, on top of what the player starts with. The large sums test the
    // widest text that the counters have to hold.
    RewardBundle().Coins(1'234'567).Gems(9999).Skipits(120).Exp(280).Grant();
    MenuSettings::Instance->UnlockTestAction();
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    Save(gallery, driver, "home-crowded");
    Unlocks::Set(UnlockType::daily_rewards, 1);
    Save(gallery, driver, "home-crowded-hint");
});

const GalleryPage walk("home-walk", [](Gallery& gallery) {
    Driver& driver = LaunchAt(gallery, 12, 0, [] {
        Unlocks::All();
        // Marks the progress as new, so the hub plays the walk. The first picture is taken after
        // only 0.2 seconds to catch it under way.
        DataProgress::data->progress_new = true;
    });
    Save(gallery, driver, "home-walk", 0.2f);
    driver.CloseRewards();
    Save(gallery, driver, "home-new-stage", 2);
});

const GalleryPage settings("settings", [](Gallery& gallery) {
    Driver& driver = LaunchAt(gallery, 0, 1);
    driver.Tap("MenuHome/Settings");
    Save(gallery, driver, "settings");
    // The name while it is edited, as it reaches the limit, and selected whole. The caret shows in the first half
    // of each second after a change.
    const std::string name = DataUser::data->username;
    driver.Tap("MenuSettings/Name");
    Save(gallery, driver, "settings-name", 0.3f);
    // The 26 letters are meant to run past the limit, so the field shows as much as it takes.
    driver.Type("abcdefghijklmnopqrstuvwxyz");
    Save(gallery, driver, "settings-name-full", 0.3f);
    Input::Instance->FeedKey(Key::selectAll);
    Save(gallery, driver, "settings-name-selected", 0.3f);
    // The text is still selected, so typing replaces it with the old name. Escape then leaves the
    // field.
    driver.Type(name);
    Input::Instance->FeedKey(Key::escape);
    driver.Tap("MenuSettings/Language");
    Save(gallery, driver, "settings-languages");
    // A tap in the corner, away from the list of languages, closes it so that the buttons behind
    // can be reached.
    driver.Tap(Vector2{4, 4});
    DataSettings::data->volume_ambient = 0;
    driver.Tap("MenuSettings/Haptic");
    driver.Tap("MenuSettings/Quality");
    Save(gallery, driver, "settings-low");
    for (int tap = 0; tap < 10; ++tap) driver.Tap("MenuSettings/Tester");
    Save(gallery, driver, "settings-tester");
});

}  // namespace
