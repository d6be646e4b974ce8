#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/config/LevelVariants.h"
#include "framework/data/SavedArray.h"
#include "framework/data/SavedRecord.h"

/// The values of the old single save, of which skins and blast radii are still read, and the flags of the level.
class GameData : public Component, public SingleInstance<GameData>, private SavedRecord {
public:
    enum class LvlType { type_simple, type_bonus, type_multiplier, type_scale };
    using LvlMode = ::LvlMode;
    using BnsType = ::BnsType;

    static constexpr Ref<GameData>& data = Instance;
    static constexpr const char* fileName = "default.es3";
    static constexpr int maxBombs = 5, maxSkins = 6, skinsPerType = 64;

    int difficulty = 0, coins = 0, gems = 0, stars = 0;
    SavedArray<int> wrenches;  ///< By `BombType`; they became design points.
    bool double_reward = false;
    SavedGrid<int> unlock_skins;    ///< By skin type, then skin; 1 when unlocked.
    SavedArray<int> upgrade_bombs;  ///< By `BombType`.
    SavedArray<int> cur_skin;       ///< By skin type.
    SavedArray<int> cur_mesh;
    int cur_lvl_done = 0;  ///< Stages.
    int days = 0;
    int super_bomb_count = 0;  ///< Barrels.

    // Not saved.
    LvlType LevelType = LvlType::type_simple;
    bool GoHall = false, GoChris = false;  ///< The holiday decorations are up.

    // From the scene settings.
    LvlMode LevelMode = LvlMode::basic;
    BnsType BonusType = BnsType::type_bonus_unlim_bombs;
    bool ActiveChanger = false;                        ///< Rings stand in the bombs' way...
    bool ShowMultipliers = false, ShowScales = false;  ///< ...and offer these.
    bool AutoRun = false;                              ///< Every breakable object is hit as it is activated.
    bool ADS_TEST = false;                             ///< Destroyed cells are not reset.

    GameData();

    void Load() { ReadFile(); }
    /// Unless forced, it adds no single value to the file that is still at its default.
    bool Save(bool forceSaving) { return WriteFile(!forceSaving); }

    void OnCreated() override { Load(); }

private:
    void ListKeys(SaveKeys& keys) override;
};
