#pragma once

#include "framework/data/BombType.h"
#include "framework/utils/MinMaxPair.h"

/// One stack of bombs in a level, or one entry of a bomb set.
struct BombInfo {
    BombType bombType = BombType::gen;
    int bombCount = 0;      ///< Still to be thrown.
    int bombLeft = 0;       ///< Not yet exploded, thrown or not.
    MinMaxPair countRange;  ///< Only in a bomb set: the count is drawn from here.
};
