/*
 * Lists three arrays of 32 zeros and a flag, so the file keeps its keys.
 */
#include "framework/data/DataDrop.h"

#include "framework/data/SaveKeys.h"

void DataDrop::ListKeys(SaveKeys& keys) {
    keys(FIELD(rare_drop_count), Filled(32, 0));
    keys(FIELD(rare_drop_show_id), Filled(32, 0));
    keys(FIELD(rare_drop_diff), Filled(32, 0));
    keys(FIELD(weapon_taken), false);
}
