#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The caps of energy, which is stored but never spent.
struct EnergyConfig : RemoteRecord<EnergyConfig> {
    static constexpr std::string_view className = "Quillmere.EnergyConfig";

    int levelEnergyCutID = -1;  ///< From this level on the lower cap holds; never when negative.
    int maxEnergyBeginCap = 50;
    int maxEnergyCutCap = 30;
    float energyRestoreTime = 600;  ///< Seconds.

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::EnergyConfig;
