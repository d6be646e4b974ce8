/*
 * Lists the draw counts and seeds of 100 chance bags.
 */
#include "framework/data/DataRandom.h"

#include "framework/data/SaveKeys.h"

void DataRandom::ListKeys(SaveKeys& keys) {
    keys(FIELD(chances_tried), Filled(100, 0));
    keys(FIELD(chances_seed), Filled(100, 0));
}
