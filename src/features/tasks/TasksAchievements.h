#pragma once

/// The numbers index row 2 of the saved task arrays.
enum class TasksAchievements {
    login,
    destroy_builds,
    throw_explosive,
    complete_orders,
    knock_down_dummies,
    explode_red_barrels,
    get_epic_artifact,
    get_total_artifacts,
    spend_gems,
    open_shop_lootcases,
    claim_patrol,
    quick_patrol_earnings,
    reach_lvl_per_explosive,
    reach_player_level,
    spin_fortune_wheel,
    use_artifact,
    make_purchase,
};
