#include "framework/data/LegacyMigration.h"

#include "engine/storage/Preferences.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "gameplay/level/GameData.h"

namespace {

/// Absent until the values have been copied.
constexpr std::string_view stageKey = "sync_data";
enum Stage { copied = 1, finished = 2 };
constexpr int levelsAfterCopy = 4;

void CopyProgress(const GameData& legacy) {
    DataCurrency::data->currencies[GameCurrencyType::coins] = legacy.coins;
    DataCurrency::data->currencies[GameCurrencyType::gems] = legacy.gems;
    DataProgress::data->stage_total_done = legacy.cur_lvl_done;
    DataProgress::data->level_total_done = levelsAfterCopy;
    if (legacy.double_reward) DataUser::data->purchases_count[IAPTypes::rewarddouble] = 1;

    DataBombs& bombs = *DataBombs::data;
    int bestLevel = 0;
    for (int kind = 0; kind < mainBombKinds; ++kind) {
        bombs.bomb_upgrades[kind] = legacy.upgrade_bombs[kind];
        bestLevel = std::max(bestLevel, legacy.upgrade_bombs[kind]);
        DataArmory::data->designs[kind] = legacy.wrenches[kind];
    }
    bombs.bomb_upgrades[BombType::barrel] = bestLevel;
    bombs.bomb_type_count[BombType::barrel] = legacy.super_bomb_count;
}

}  // namespace

void Quillmere::DataSystem::MigrateLegacySave() {
    Preferences& preferences = *Preferences::Instance;
    GameData& legacy = *GameData::data;

    if (!preferences.HasKey(stageKey)) {
        // Damaged preferences forget the stage, and the old file stays: a player who has played on since the copy
        // keeps what they have now.
        const bool playedOn = DataProgress::data->level_total_done > levelsAfterCopy;
        if (legacy.cur_lvl_done == 0 || playedOn) return preferences.SetInt(stageKey, copied);
        CopyProgress(legacy);
        legacy.cur_skin.Fill(0);
        // Recorded only once the copy is on disk, so that a kill or a full disk means another try.
        if (!DataManager::SaveAllData()) return;
        preferences.SetInt(stageKey, copied);
    }
    if (preferences.GetInt(stageKey) == copied) {
        legacy.cur_skin.Fill(0);
        if (legacy.Save(false)) preferences.SetInt(stageKey, finished);
    }
}
