#pragma once

/// The numbers index row 0 of the saved task arrays.
enum class TasksDailies {
    login,
    destroy_build,
    knock_down_dummies,
    complete_orders,
    explode_red_barrels,
    get_daily_reward,
    quick_patrol_earnings,
    open_lvl_chest,
    open_simple_shop_lootcase,
    open_epic_shop_lootcase,
    use_artifact,
    spin_fortune_wheel,
    get_daily_shop_gems,
    purchase_any_shop_item,
};
