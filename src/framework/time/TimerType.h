#pragma once

/// The saved timers. The values index the save file's tables.
enum class TimerType {
    energy,
    day_refresh,
    patrol_day,
    week_refresh,
    month_refresh,
    special_offer1,
    special_offer2,
    special_offer3,
    special_new_offer,
    tournament,
    tournament_reset_rewards,
};
