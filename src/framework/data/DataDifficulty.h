#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The state of the adaptive difficulty.
class DataDifficulty : public SaveComponent<DataDifficulty> {
public:
    static constexpr const char* _path = "dataDifficulty.es3";

    int iapPurchasedDecrease = 0;  ///< Wins left in the easy stretch after a purchase.
    int payWallLvlsLeft = 0;       ///< Below 0 the countdown starts again.
    int biggerIncreaseLeft = 0;    ///< Likewise.
    bool decreaseDifficulty = false;
    SavedGrid<double>
        bombsAttack;  ///< Per main kind: the lagging attack, the real one, the fallback, the last real one.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataDifficulty;
