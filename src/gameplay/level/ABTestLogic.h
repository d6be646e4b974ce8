#pragma once

#include <array>

/// Feature flags that are off in normal play. Only the creative panel turns them on.
struct ABTestLogic {
    static inline bool SkinsV2 = false;   ///< Bombs wear their skins.
    static inline bool LevelTNT = false;  ///< Levels show their optional objects.
    static inline bool StarsSystem = false, FinishIt = false, RVBonusLvl = false, RVresetFS = false,
                       StaticDiff_Unlock = false, CounterABV8 = false, DifficultyV7 = false, RV_Double_Country = false;

    /// The labels of the panel's toggles.
    static constexpr std::array AB_names{"SkinsV2", "LevelEnv", "FinishIt", "Barils", "RocketAim"};

    /// There is only one cohort left, whatever the arguments.
    static void SetupPlayerCohort(int id, int value);
    static void Reset();
};
