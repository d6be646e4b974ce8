#pragma once

/// The numbers index row 1 of the saved task arrays.
enum class TasksWeeklies {
    complete_orders,
    throw_explosive,
    destroy_builds,
    knock_down_dummies,
    explode_red_barrels,
    get_daily_rewards,
    claim_patrol,
    open_shop_lootcases,
    buy_shop_daily_offers,
    spin_fortune_wheel,
    use_artifact,
    make_purchase,
};
