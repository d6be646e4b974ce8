#pragma once

// Each value's name is also the name of its files in the family's bank.

enum class SndInterface {
    click_select,
    click_close,
    click_locked,
    result_win,
    result_fail,
    new_level,
    reward_show,
    loot_case_open,
    merge_equipment,
    merge_equipment_begin,
    unlock_show,
    unlock_move,
    unlock_finish,
    progress_lvl_new,
    keys,
    fortune_step,
    fortune_spin,
    fortune_done,
    chest_stage_move,
};

enum class SndCurrency {
    generic_collect,
    coins_collect,
    gems_collect,
    stones_collect,
    energy_deduct,
    coins_deduct,
    gems_deduct,
    stones_deduct,
    no_currency,
};

enum class SndGameInterface { whoosh };

enum class BreakSndType { brick, concrete, generic, glass, metal, wood };
