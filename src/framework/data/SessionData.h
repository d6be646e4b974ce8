#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/GameCurrencyType.h"
#include "framework/data/GameMode.h"
#include "framework/data/SavedArray.h"

namespace Quillmere::DataSystem {

/// What gameplay and the menus share during one run. None of it is saved.
class SessionData : public Component, public SingleInstance<SessionData> {
public:
    static constexpr Ref<SessionData>& data = Instance;

    bool first_launch = false;
    int GameStarted = 0;  ///< Levels begun in this run.

    // The current level.
    GameMode ActiveGameMode = GameMode::Gen;
    bool InGame = false;
    bool GameCanceled = false;  ///< The player quit it from the pause menu.
    double DamageReceived = 0, TotalHealth = 0;
    double PlayerAttackEffectMin = 0, PlayerAttackEffectMax = 0;  ///< The range that sizes the damage numbers.
    int GameRedBarrelsUsed = 0;                                   ///< Exploded, whether thrown or part of the level.
    int GameRedBarrelsRVUsed = 0;                                 ///< Got for videos.
    int ReviveTriedCount = 0, ReviveTriedAdsCount = 0;            ///< Revives left, for gems and for videos.
    int ReviveGemsUsed = 0, ReviveRVUsed = 0;
    SavedArray<double> StageRewards = Filled(5, 0.0);  ///< By `GameCurrencyType`, up to stones.

    // Switches of the scene, both off in normal play.
    bool ActiveSlowMo = false;
    bool DeleteData = false;  ///< Overwrites every save file with its defaults at the start.

    void OnCreated() override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::SessionData;
