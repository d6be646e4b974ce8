/*
 * Saves the goal screens of the hub: tasks, ads, packs and chests. A page launches the hub, writes
 * the progress that it wants straight into the saved data, and then moves through the menus by
 * tapping. The data is written before the tap that opens a menu, so the menu is built from it.
 */
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"

namespace {

/// A visit to the hub with every feature unlocked.
struct Visit {
    explicit Visit(Gallery& gallery, bool networkTime = true)
        : gallery(gallery), driver(gallery.Launch(DriverOptions::Start::home, [=](DriverOptions& options) {
              options.prepare = Unlocks::All;
              options.networkTime = networkTime;
          })) {}

    /// Taps, and with a `picture` name saves what follows.
    void Tap(std::string_view path, const char* picture = nullptr) {
        driver.Tap(path);
        // The wait applies without a picture too, so that the next tap finds the menu already
        // open.
        driver.Run(0.7f);
        if (picture) gallery.Save(std::string("goals-") + picture);
    }

    // Both are references, so a visit must not outlive the page's callback that it was made in.
    Gallery& gallery;
    Driver& driver;
};

const GalleryPage tasks("goals-tasks", [](Gallery& gallery) {
    Visit visit(gallery);
    DataTasks& saved = *DataTasks::data;
    saved.tasks_total_coins[TaskCenterManager::dailies] = 70;
    // With these two chests in state 1, the page goes on to tap Chest2, the next one.
    saved.tasks_chests_state[TaskCenterManager::dailies][0] = saved.tasks_chests_state[TaskCenterManager::dailies][1] =
        1;
    for (int id = 6; id < TaskCenterManager::tasksMaxCount(TaskCenterManager::dailies); ++id) {
        saved.tasks_type_state[TaskCenterManager::dailies][id] = 1;
    }
    // The counts go through the manager, unlike the states above, which are written directly.
    TaskCenterManager::IncreaseTaskValue(TasksDailies::destroy_build, 1);
    TaskCenterManager::IncreaseTaskValue(TasksDailies::knock_down_dummies, 4);
    TaskCenterManager::IncreaseTaskValue(TasksWeeklies::throw_explosive, 1240);
    TaskCenterManager::IncreaseTaskValue(TasksAchievements::spend_gems, 2700);
    visit.Tap("MenuHome/task_center", "tasks");
    visit.Tap("MenuTaskCenter/Chest2", "tasks-chest");
    // The chest's reward covers the menu and has to go before the tab can be tapped.
    visit.driver.CloseRewards();
    visit.Tap("MenuTaskCenter/Tab1");
    visit.Tap("MenuTaskCenter/Chest6", "tasks-weekly");
    visit.Tap("MenuTaskCenter/Tab2", "tasks-trophies");
    visit.Tap("MenuTaskCenter/Close");
    // The menu is closed first, because the hint is shown by tapping the hub's button again in
    // this state.
    Unlocks::Set(UnlockType::task_center, 1);
    visit.Tap("MenuHome/task_center", "tasks-hint");
});

const GalleryPage ads("goals-ads", [](Gallery& gallery) {
    Visit visit(gallery);
    DataAds::data->total_ads_daily = 5;
    DataAds::data->total_ads = 34;
    visit.Tap("MenuHome/ads_rewards", "ads");
    visit.Tap("MenuAdsRewards/Close");
    Unlocks::Set(UnlockType::ads_rewards, 1);
    visit.Tap("MenuHome/ads_rewards", "ads-hint");
});

const GalleryPage packs("goals-packs", [](Gallery& gallery) {
    Visit visit(gallery);
    DataRewards::data->reward_packs_state[0][1] = 2;
    DataRewards::data->reward_packs_state[0][2] = 1;
    visit.Tap("MenuHome/pack_rewards", "packs");
    visit.Tap("MenuPackRewards/Tab1", "packs-weekly");

    // A second launch, since network time is a launch option. It replaces the scene, so the first
    // visit isn't used after this.
    Visit offline(gallery, false);
    offline.Tap("MenuHome/pack_rewards");
    offline.Tap("MenuPackRewards/Tab2", "packs-offline");
});

const GalleryPage chests("goals-chests", [](Gallery& gallery) {
    Visit visit(gallery);
    DataChestStages::data->chests_taken = 4;
    DataChestStages::data->chests_lvls_done = 3;
    visit.Tap("MenuHome/level_chests", "chests");
    visit.Tap("MenuChestsStage/Open");
    visit.driver.CloseRewards();
    // Changes the progress while the menu is open, and the run below gives it time to show that.
    DataChestStages::data->chests_lvls_done = 2;
    visit.driver.Run(1.5f);
    visit.Tap("MenuChestsStage/Chest2", "chests-closed");
});

}  // namespace
