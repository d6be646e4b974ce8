/*
 * Lists the bonus level keys, with `bonus_id` limited to indices into the 18 levels and three
 * attempts to start.
 */
#include "framework/data/DataBonusLevels.h"

#include "framework/data/SaveKeys.h"

void DataBonusLevels::ListKeys(SaveKeys& keys) {
    keys(FIELD(bonus_id_done), 0, Limits::indexOrNone);
    keys(FIELD(bonus_id), 0, Limits::Index(bonusLevelCount));
    keys(FIELD(bonus_left), 3, Limits::signedCount);
    keys(FIELD(bonus_equip_received), false);
}
