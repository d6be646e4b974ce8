#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The two chains of offers.
struct ChainOffersConfig : RemoteRecord<ChainOffersConfig> {
    static constexpr std::string_view className = "Quillmere.ChainOffersConfig";

    int maxAdsToUnlock = 3;  ///< Videos that open one paid offer of the ad chain.
    int maxAdsOpensPerDay = 2;
    float equipmentChanceAD = 8;    ///< Percent.
    float equipmentChanceIAP = 13;  ///< Percent.
    bool chainOffersActive = true;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::ChainOffersConfig;
