/*
 * Lists the keys of the adaptive difficulty; both countdowns start at -1, the state in which they
 * begin again.
 */
#include "framework/data/DataDifficulty.h"

#include "framework/data/BombType.h"
#include "framework/data/SaveKeys.h"

void DataDifficulty::ListKeys(SaveKeys& keys) {
    keys(FIELD(iapPurchasedDecrease), 0, Limits::signedCount);
    keys(FIELD(payWallLvlsLeft), -1, Limits::signedCount);
    keys(FIELD(biggerIncreaseLeft), -1, Limits::signedCount);
    keys(FIELD(decreaseDifficulty), false);
    // Five rows, one per main kind, of four attack values each.
    keys(FIELD(bombsAttack), Filled(mainBombKinds, Filled(4, 0.0)));
}
