#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The switch of the daily bonus levels.
struct BonusLevelsConfig : RemoteRecord<BonusLevelsConfig> {
    static constexpr std::string_view className = "Quillmere.BonusLevelsConfig";

    bool bonusLevelsActive = false;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::BonusLevelsConfig;
