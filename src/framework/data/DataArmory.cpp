/*
 * Lists the design points, one zero for each `BombType`, barrels included.
 */
#include "framework/data/DataArmory.h"

#include "framework/data/SaveKeys.h"

void DataArmory::ListKeys(SaveKeys& keys) {
    keys(FIELD(designs), Filled(enumCount<BombType>, 0.0), Limits::signedAmount);
}
