#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// How fast the buildings' health catches up with the player's bombs.
struct DifficultyConfig : RemoteRecord<DifficultyConfig> {
    static constexpr std::string_view className = "Quillmere.DifficultyConfig";

    int iapPurchaseDecreaseAmount = 4;  ///< Wins with a slower catch-up after a purchase.
    int payWallLevelRange = 25;         ///< Levels.
    int biggerIncreaseRange = 5;        ///< Levels.
    float basicIncrease = 0.3f;         ///< This and the other increases are shares of the gap.
    float biggerIncrease = 0.65f;
    float payWallIncrease = 0.9f;
    float totalDififculty = 47.5f;  ///< A level's health over the player's attack. Spelt as the remote key is.
    float beginIncrease = 0.2f;
    int beginIncreaseLvl = 5;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::DifficultyConfig;
