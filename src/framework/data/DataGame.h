#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The navigation bar's locks and the scale of the current level's health.
class DataGame : public SaveComponent<DataGame> {
public:
    static constexpr const char* _path = "dataGame.es3";

    int difficulty = 0;  ///< Unused, as are the three loot arrays.
    int game_seed = 0;
    SavedArray<int> unlockButtons;  ///< Shop, upgrades, home, talents, artifacts; 0 is locked.
    SavedArray<int> main_stage_loots;
    SavedArray<int> trials_loots;
    SavedArray<int> bonus_loots;
    double player_attack = 0;
    double health_scale = 0;

private:
    void ListKeys(SaveKeys& keys) override;
    void AfterLoad() override;

    static constexpr int lootCount = 16;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataGame;
