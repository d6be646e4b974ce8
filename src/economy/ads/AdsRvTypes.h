#pragma once

/// Where a rewarded video is offered. The names are the placements sent to the ads service.
enum class AdsRvTypes {
    revive,
    simple_lootcase,
    epic_lootcase,
    shop_gems,
    shop_coins,
    quick_patrol,
    energy,
    daily_pack,
    weekly_pack,
    monthly_pack,
    fortune_spin,
    chain_offer,
    bonus_attempts,
    extra_reward,
    add_barrel,
};
