/*
 * Lists the keys of the fortune wheel.
 */
#include "framework/data/DataFortune.h"

#include "framework/data/SaveKeys.h"

void DataFortune::ListKeys(SaveKeys& keys) {
    keys(FIELD(rewards_state), Filled(sliceCount, false));
    // At 1, the best prize comes on the second spin, once one slice is won.
    keys(FIELD(spin_best), 1, Limits::Index(sliceCount));
    keys(FIELD(spin_total), 0);
    keys(FIELD(spin_ads_free_left), 5, Limits::signedCount);
    keys(FIELD(spin_keys), 0);
    keys(FIELD(spin_seed_dailies), 312);
    keys(FIELD(rewards_offset), 0, Limits::Index(512));
    // Three epic artifacts of the attack family.
    keys(FIELD(best_artifact), {2, 0, 3});
}
