/*
 * Sends the player from a task to the screen where it can be advanced. `TaskGoNow` closes the task
 * center, then casts the id to the enumeration of its type, which selects the matching `GoTo`
 * overload. The overloads share the helpers for the shop and the quick patrol.
 */
#include "features/tasks/TaskCenterManager.h"

#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopFocusType.h"
#include "features/patrol/MenuPatrolQuickEarnings.h"
#include "features/tasks/MenuTaskCenter.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuNavigation.h"

namespace {

// Opens the shop first, then moves its content to the wanted section.
void GoToShop(ShopFocusType section) {
    MenuNavigation::Instance->SelectShop();
    MenuShop::Instance->SnapContentField(section);
}

// The quick earnings menu is opened on top of the patrol rewards, so both calls are needed, in
// this order.
void GoToQuickPatrol() {
    HomeFeatures::Open(UnlockType::patrol_rewards);
    MenuPatrolQuickEarnings::Instance->ShowMenu();
}

void GoTo(TasksDailies task) {
    using enum TasksDailies;
    switch (task) {
    case get_daily_reward: return HomeFeatures::Open(UnlockType::daily_rewards);
    case quick_patrol_earnings: return GoToQuickPatrol();
    case open_lvl_chest: return HomeFeatures::Open(UnlockType::level_chests);
    case open_simple_shop_lootcase:
    case open_epic_shop_lootcase: return GoToShop(ShopFocusType::loot_cases);
    case use_artifact: return MenuNavigation::Instance->SelectArtifacts();
    case spin_fortune_wheel: return HomeFeatures::Open(UnlockType::fortune_wheel);
    case get_daily_shop_gems: return GoToShop(ShopFocusType::daily_offers);
    case purchase_any_shop_item: return GoToShop(ShopFocusType::gems);
    // Login and the tasks done by playing, such as `destroy_build` or `complete_orders`, have no
    // screen to open.
    default: return;
    }
}

void GoTo(TasksWeeklies task) {
    using enum TasksWeeklies;
    switch (task) {
    case get_daily_rewards: return HomeFeatures::Open(UnlockType::daily_rewards);
    case claim_patrol: return HomeFeatures::Open(UnlockType::patrol_rewards);
    case open_shop_lootcases: return GoToShop(ShopFocusType::loot_cases);
    case buy_shop_daily_offers: return GoToShop(ShopFocusType::daily_offers);
    case spin_fortune_wheel: return HomeFeatures::Open(UnlockType::fortune_wheel);
    case use_artifact: return MenuNavigation::Instance->SelectArtifacts();
    case make_purchase: return GoToShop(ShopFocusType::gems);
    default: return;
    }
}

void GoTo(TasksAchievements task) {
    using enum TasksAchievements;
    switch (task) {
    case open_shop_lootcases: return GoToShop(ShopFocusType::loot_cases);
    case claim_patrol: return HomeFeatures::Open(UnlockType::patrol_rewards);
    case quick_patrol_earnings: return GoToQuickPatrol();
    case reach_lvl_per_explosive: return MenuNavigation::Instance->SelectUpgrades();
    case spin_fortune_wheel: return HomeFeatures::Open(UnlockType::fortune_wheel);
    case use_artifact: return MenuNavigation::Instance->SelectArtifacts();
    case make_purchase: return GoToShop(ShopFocusType::gems);
    // Besides the tasks done by playing, `spend_gems`, `reach_player_level` and the two artifact
    // collecting goals end here too.
    default: return;
    }
}

}  // namespace

// The id means nothing without its type: 9 is the epic loot case for dailies, the fortune wheel
// for weeklies and the shop loot cases for achievements.
void TaskCenterManager::TaskGoNow(int type, int id) {
    MenuScreen::PauseInput();
    // The menu is hidden for every task, so one without a destination just closes the task center.
    MenuTaskCenter::Instance->HideMenu();
    switch (type) {
    case dailies: return GoTo(TasksDailies(id));
    case weeklies: return GoTo(TasksWeeklies(id));
    // Any type other than dailies and weeklies is taken as achievements.
    default: return GoTo(TasksAchievements(id));
    }
}
