/*
 * Lists the two counters of the chest track, both from 0.
 */
#include "framework/data/DataChestStages.h"

#include "framework/data/SaveKeys.h"

void DataChestStages::ListKeys(SaveKeys& keys) {
    keys(FIELD(chests_taken), 0);
    keys(FIELD(chests_lvls_done), 0);
}
