/*
 * Sets the flags in bulk: setup ignores its arguments and leaves flags it does not name as they
 * were, while reset clears all ten.
 */
#include "gameplay/level/ABTestLogic.h"

#include "publisher/facade/OstrelGlimt.h"

void ABTestLogic::SetupPlayerCohort(int, int) {
    LevelTNT = RVresetFS = RV_Double_Country = true;
    OstrelGlimt::SetInterstitialAdsDisplayConditions(50, 30, 3, 45, -1, -1, -1);
    if (!CounterABV8) DifficultyV7 = true;
}

void ABTestLogic::Reset() {
    SkinsV2 = LevelTNT = StarsSystem = FinishIt = RVBonusLvl = RVresetFS = false;
    StaticDiff_Unlock = CounterABV8 = DifficultyV7 = RV_Double_Country = false;
}
