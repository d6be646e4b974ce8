#pragma once

/// The features that unlock one after another. Their numbers index the saved unlock status.
enum class UnlockType {
    level_chests,
    daily_rewards,
    patrol_rewards,
    nav_shop,
    nav_upgrades,
    task_center,
    pack_rewards,
    progress_rewards,
    nav_talents,
    ads_rewards,
    fortune_wheel,
    special_offers,
    chain_offers,
    bonus_levels,
    nav_artifacts,
    tournaments,
};
