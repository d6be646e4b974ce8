#pragma once

#include "engine/core/Enum.h"
#include "features/tasks/TasksAchievements.h"
#include "features/tasks/TasksDailies.h"
#include "features/tasks/TasksWeeklies.h"

#include <span>

/// What each task asks for and pays, in the order of its enumeration.
namespace TaskTables {

enum Counted { always, onceUnlocked };  ///< Whether it counts while the task center is still locked.

struct Row {
    double target;  ///< For an achievement, the length of one step.
    int reward;     ///< Task points; for an achievement, gems per step.
    Counted counted;
    double cap = -1;  ///< Where an achievement ends; most never do.
};

inline constexpr Row dailies[] = {
    {1, 10, always},        // login
    {1, 10, always},        // destroy_build
    {7, 10, onceUnlocked},  // knock_down_dummies
    {1, 10, onceUnlocked},  // complete_orders
    {5, 10, onceUnlocked},  // explode_red_barrels
    {1, 10, always},        // get_daily_reward
    {2, 10, always},        // quick_patrol_earnings
    {1, 10, onceUnlocked},  // open_lvl_chest
    {2, 10, onceUnlocked},  // open_simple_shop_lootcase
    {1, 10, onceUnlocked},  // open_epic_shop_lootcase
    {2, 10, always},        // use_artifact
    {5, 10, onceUnlocked},  // spin_fortune_wheel
    {2, 10, always},        // get_daily_shop_gems
    {1, 10, always},        // purchase_any_shop_item
};

inline constexpr Row weeklies[] = {
    {10, 10, always},          // complete_orders
    {3000, 10, onceUnlocked},  // throw_explosive
    {5, 10, onceUnlocked},     // destroy_builds
    {70, 10, onceUnlocked},    // knock_down_dummies
    {10, 20, onceUnlocked},    // explode_red_barrels
    {7, 10, always},           // get_daily_rewards
    {20, 10, onceUnlocked},    // claim_patrol
    {20, 10, onceUnlocked},    // open_shop_lootcases
    {10, 10, always},          // buy_shop_daily_offers
    {30, 10, onceUnlocked},    // spin_fortune_wheel
    {100, 10, always},         // use_artifact
    {1, 20, always},           // make_purchase
};

inline constexpr Row achievements[] = {
    {2, 30, always},           // login
    {15, 15, always},          // destroy_builds
    {1000, 35, onceUnlocked},  // throw_explosive
    {10, 75, onceUnlocked},    // complete_orders
    {15, 50, onceUnlocked},    // knock_down_dummies
    {5, 20, onceUnlocked},     // explode_red_barrels
    {5, 70, onceUnlocked},     // get_epic_artifact
    {30, 50, onceUnlocked},    // get_total_artifacts
    {2500, 70, onceUnlocked},  // spend_gems
    {30, 25, onceUnlocked},    // open_shop_lootcases
    {10, 20, onceUnlocked},    // claim_patrol
    {5, 15, always},           // quick_patrol_earnings
    {10, 30, always, 100000},  // reach_lvl_per_explosive
    {5, 25, always},           // reach_player_level
    {10, 25, always, 350},     // spin_fortune_wheel
    {70, 30, always},          // use_artifact
    {2, 150, always},          // make_purchase
};

static_assert(std::size(dailies) == enumCount<TasksDailies> && std::size(weeklies) == enumCount<TasksWeeklies> &&
              std::size(achievements) == enumCount<TasksAchievements>);

inline constexpr std::array<std::span<const Row>, 3> byType{dailies, weeklies, achievements};

}  // namespace TaskTables
