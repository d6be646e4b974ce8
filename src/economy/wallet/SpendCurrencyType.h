#pragma once

/// What a charge is for, which decides what happens when the player cannot pay.
enum class SpendCurrencyType {
    empty,
    start_level,
    quick_patrol,
    fortune_keys,
    shop,
    talents,
    bonus_levels,
    game_revive,
    game_refresh_improvements,
};
