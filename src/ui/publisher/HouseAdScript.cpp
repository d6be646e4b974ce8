/*
 * Holds the script for each house ad and hands it out by creative. HouseAdScreen takes the texts
 * and the ribbon's role from it, HouseAdFilm the way of winding up and the icons.
 */
#include "ui/publisher/HouseAdScript.h"

#include "engine/core/Enum.h"

const HouseAdScript& HouseAdScript::Of(Ostrel::HouseCreative creative) {
    // After the wind-up come the hero before the bang, the hero after it, and the prizes in the
    // order in which they fan out. Being static, the entries can be returned by reference.
    static constexpr HouseAdScript scripts[] = {
        {"ad_bombs_title",
         "ad_bombs_line",
         Role::danger,
         Build::thrown,
         "timed",
         "coins2",
         {"sticky", "impact", "rocket", "cluster", "barrel"}},
        {"ad_cases_title",
         "ad_cases_line",
         Role::info,
         Build::shaken,
         "case3",
         "case3_open",
         {"artifact1", "artifact2", "artifact0", "artifact5", "artifact6"}},
        {"ad_league_title",
         "ad_league_line",
         Role::info,
         Build::grown,
         "league1",
         "cup0",
         {"league2", "league4", "league7", "league5", "league6"}},
        {"ad_wheel_title",
         "ad_wheel_line",
         Role::danger,
         Build::spun,
         "wheel",
         "wheel",
         {"coins1", "tickets1", "gems2", "key_super", "blueprint"}},
        {"ad_patrol_title",
         "ad_patrol_line",
         Role::confirm,
         Build::driven,
         "patrol",
         "patrol",
         {"xp", "coins0", "coins2", "coins1", "blueprint"}},
        {"ad_upgrades_title",
         "ad_upgrades_line",
         Role::confirm,
         Build::grown,
         "sticky",
         "sticky",
         {"design0", "bolt", "upgrade", "talent", "design4"}},
    };
    // Catches a creative without a script, but not two in the wrong order: the entries must follow
    // the enum, since its value is the index.
    static_assert(std::size(scripts) == enumCount<Ostrel::HouseCreative>);
    return scripts[size_t(creative)];
}
