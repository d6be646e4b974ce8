#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The level-chest track.
class DataChestStages : public SaveComponent<DataChestStages> {
public:
    static constexpr const char* _path = "dataChestStages.es3";

    int chests_taken = 0;
    int chests_lvls_done = 0;  ///< Main levels won since the last chest.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataChestStages;
