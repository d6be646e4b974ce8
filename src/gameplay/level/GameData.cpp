/*
 * Fills the level's flags from the current scene settings when constructed, and lists the saved
 * fields with their defaults and, for some, their limits.
 */
#include "gameplay/level/GameData.h"

#include "framework/config/SceneSettings.h"
#include "framework/data/DataBombs.h"
#include "framework/data/SaveKeys.h"

GameData::GameData() : SavedRecord(fileName) {
    const SceneSettings& scene = SceneSettings::current();
    LevelMode = scene.LevelMode;
    BonusType = scene.BonusType;
    ActiveChanger = scene.ActiveChanger;
    ShowMultipliers = scene.ShowMultipliers;
    ShowScales = scene.ShowScales;
    AutoRun = scene.AutoRun;
    ADS_TEST = scene.ADS_TEST;
}

void GameData::ListKeys(SaveKeys& keys) {
    constexpr Limits money{0, INT32_MAX};
    keys(FIELD(difficulty), 0);
    keys(FIELD(coins), 0, money);
    keys(FIELD(gems), 0, money);
    keys(FIELD(stars), 0);
    keys(FIELD(wrenches), Filled(maxBombs, 0));
    keys(FIELD(double_reward), false);
    // Skin 0 of each type starts unlocked, which matches the default choice of 0 in `cur_skin`.
    keys(FIELD(unlock_skins), Filled(maxSkins, Filled(skinsPerType, 0).With(0, 1)));
    keys(FIELD(upgrade_bombs), Filled(maxBombs, 0), {0, DataBombs::maxUpgradeLvl});
    // Keep this limit in step with the row length of `unlock_skins`: the chosen skin is an index
    // into such a row.
    keys(FIELD(cur_skin), Filled(maxSkins, 0), Limits::Index(skinsPerType));
    keys(FIELD(cur_mesh), {}, Limits::signedCount);
    keys(FIELD(cur_lvl_done), 0);
    keys(FIELD(days), 0);
    keys(FIELD(super_bomb_count), 0, Limits::signedCount);
}
