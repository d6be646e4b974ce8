/*
 * Lists the player's fields and lengthens a purchase list that is too short for the offers.
 */
#include "framework/data/DataUser.h"

#include "engine/core/Random.h"
#include "framework/data/SaveKeys.h"

void DataUser::ListKeys(SaveKeys& keys) {
    // Each pass runs this list again, so the name is drawn only while empty and stays the same
    // default.
    if (guestName.empty()) guestName = "player" + std::to_string(Random::global().Range(1, 1'000'000'000));
    keys(FIELD(username), guestName);
    keys(FIELD(talents_upgrades), 0, {0, 1'000'000});
    keys(FIELD(user_level), 0);
    keys("helpStatus", unlockStatus, Filled(64, 0));
    keys(FIELD(purchases_count), Filled(50, 0), Limits::unpaddedCounts);
}

void DataUser::AfterLoad() {
    constexpr int fewestProducts = 40;
    static_assert(enumCount<IAPTypes> <= fewestProducts);
    if (purchases_count.size() >= fewestProducts) return;
    // The file's 30 counts, say, are kept and ten zeros follow.
    purchases_count.resize(fewestProducts);
    Save();
}
