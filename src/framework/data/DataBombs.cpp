/*
 * Lists the bomb keys and the ranges that their values are held to.
 */
#include "framework/data/DataBombs.h"

#include "framework/data/SaveKeys.h"

void DataBombs::ListKeys(SaveKeys& keys) {
    constexpr int kinds = enumCount<BombType>;
    // Checks the first five kinds alone, so a barrel stock of 1200 passes where 1200 of `gen`
    // fails.
    const auto fitsALevel = [](const SavedArray<int>& counts) {
        return std::all_of(counts.begin(), counts.begin() + mainBombKinds, [](int n) { return n >= 0 && n <= 1000; });
    };
    keys(FIELD(bomb_type_count), Filled(kinds, 0).With(BombType::barrel, 5), Limits::signedCount, fitsALevel);
    keys(FIELD(bombs_used), Filled(bombSetCount, 0));
    keys(FIELD(bombs_used_id), 0, Limits::Index(bombSetCount));
    keys(FIELD(bomb_upgrades), Filled(kinds, 0), {0, maxUpgradeLvl});
    keys(FIELD(barrel_rv_used), 0);
}
