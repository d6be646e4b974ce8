#pragma once

#include "framework/data/BombType.h"
#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The current level's bombs, the barrels in stock and the upgrade levels.
class DataBombs : public SaveComponent<DataBombs> {
public:
    static constexpr const char* _path = "dataBombs.es3";
    static constexpr int bombSetCount = 32;
    static constexpr int maxUpgradeLvl = 99'999;

    SavedArray<int> bomb_type_count;  ///< By `BombType`: drawn for the current level, but for the player's own barrels.
    SavedArray<int> bombs_used;       ///< Main levels won with each bomb set.
    int bombs_used_id = 0;
    SavedArray<int> bomb_upgrades;  ///< By `BombType`.
    int barrel_rv_used = 0;         ///< Barrels got for videos today.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataBombs;
