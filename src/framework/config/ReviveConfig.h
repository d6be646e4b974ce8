#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The second chances of a level.
struct ReviveConfig : RemoteRecord<ReviveConfig> {
    static constexpr std::string_view className = "Quillmere.ReviveConfig";

    int reviveAdsCount = 1;
    int reviveGemsCount = 1;
    int reviveGemsPrice = 250;
    float reviveGemsMultiply = 1;  ///< Each further revive adds this many base prices.
    bool removeRVReviveOnIAP = false;
    float reviveAdPercent = 0.25f;   ///< The share of the bombs that comes back.
    float reviveGemsPercent = 0.5f;  ///< Likewise.

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::ReviveConfig;
