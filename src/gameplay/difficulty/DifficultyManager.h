#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/config/DifficultyConfig.h"
#include "framework/data/BombType.h"

struct OstrelGlimtInitCallbackResult;

/// Sizes the buildings to an attack that lags behind the player's real one, so that an upgrade eases the next levels.
class DifficultyManager : public Component, public SingleInstance<DifficultyManager> {
public:
    /// The columns of `DataDifficulty::bombsAttack`.
    enum Entry { difficultyAttack, realAttack, fallbackAttack, lastRealAttack };

    /// Sets and saves the attack that the chosen level is sized to.
    static void CalculatePlayerAttack();
    /// Repairs the table when a bomb has become weaker than it remembers.
    static void VerifyPlayerAttack();
    /// Moves the difficulty attack a step towards the real one.
    static void SyncBombsAttack();
    /// After a win: steps the cycles, and falls back to the gentler attack if the player struggled.
    static void RefreshDifficultyValues();
    static void AnyPurchaseMade();

    /// The real attack of all the level's bombs.
    static double GetCurrentTotalPLayerAttack();
    /// How many times the player's attack a level's buildings hold.
    static double TotalDifficulty() { return Instance->config.totalDififculty; }
    /// How much a bomb of a kind counts for.
    static double BombsAdopt(BombType kind);

private:
    void OnCreated() override;
    void OnOGInitialized(const OstrelGlimtInitCallbackResult& result);

    DifficultyConfig config;
};
