#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The day's bonus level.
class DataBonusLevels : public SaveComponent<DataBonusLevels> {
public:
    static constexpr const char* _path = "dataBonusLevels.es3";
    static constexpr int bonusLevelCount = 18;  ///< The entries of config/bonus_levels.json.

    int bonus_id_done = 0;  ///< The highest handed out in order so far.
    int bonus_id = 0;
    int bonus_left = 0;  ///< Attempts left today.
    bool bonus_equip_received = false;

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataBonusLevels;
