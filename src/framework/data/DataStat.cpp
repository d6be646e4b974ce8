/*
 * Lists the saved counters and transaction maps with their defaults; the loop counter starts at 1
 * where the other counters start at 0.
 */
#include "framework/data/DataStat.h"

#include "framework/data/SaveKeys.h"

void DataStat::ListKeys(SaveKeys& keys) {
    keys(FIELD(lvl_start), 0);
    keys(FIELD(lvl_start_daily), 0);
    keys(FIELD(lvl_loop), 1);
    keys(FIELD(lvl_finish), 0);
    keys(FIELD(lvl_success), 0);
    keys(FIELD(economyIn), {});
    keys(FIELD(economyInUsedType), {});
    keys(FIELD(economyInUsedValue), {});
    keys(FIELD(economyOut), {});
    keys(FIELD(latestPlacement), PlacementType::Home);
}
