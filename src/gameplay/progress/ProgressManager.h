#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/DataProgress.h"

#include <array>

/// Chooses each stage's world, each level and its bomb set: first what was never played, then the least played.
class ProgressManager : public Component, public SingleInstance<ProgressManager> {
public:
    static constexpr int WorldsMaxCount = DataProgress::worldCount;
    static constexpr int levelsPerStage = 3;
    /// The bomb sets in the pool from each of `maxBombsStages` on.
    static constexpr std::array maxBombsCount{2, 6, 12, 18, 32};

    void CalculateNewWorld();
    void CalculateWorldLvlData();
    /// Draws the level's bombs again if it has none, as when their save file was lost.
    void VerifyBombs();
    /// Bombs come in fives.
    static constexpr int RoundBombCount(int drawn) { return drawn / 5 * 5; }

private:
    void OnCreated() override;
    void CalculateWorldData();
    void CalculateBombs();
};
