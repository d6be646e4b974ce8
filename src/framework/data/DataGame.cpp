/*
 * Lists the keys of the navigation locks and level scales, then cuts overlong loot arrays down
 * after a load.
 */
#include "framework/data/DataGame.h"

#include "framework/data/SaveKeys.h"

void DataGame::ListKeys(SaveKeys& keys) {
    keys(FIELD(difficulty), 0);
    keys(FIELD(game_seed), 0);
    // Entry 2 is home, the one button open at the start.
    keys(FIELD(unlockButtons), Filled(5, 0).With(2, 1));
    keys(FIELD(main_stage_loots), Filled(lootCount, 0), Limits::unpaddedCounts);
    keys(FIELD(trials_loots), Filled(lootCount, 0), Limits::unpaddedCounts);
    keys(FIELD(bonus_loots), Filled(lootCount, 0), Limits::unpaddedCounts);
    keys(FIELD(player_attack), 1, Limits::factor);
    keys(FIELD(health_scale), 1, Limits::factor);
}

void DataGame::AfterLoad() {
    // A main array of 20 entries is cut to its first 16; one of 16 or fewer ends the step here.
    if (main_stage_loots.size() <= lootCount) return;
    main_stage_loots.resize(lootCount);
    trials_loots.resize(lootCount);
}
