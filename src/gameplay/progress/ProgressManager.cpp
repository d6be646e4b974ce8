/*
 * Picks the next world, level and bomb set from play counts in the saved data. A new world leads
 * to a new level, and a new level to new bombs and a new player attack. The pickers return the
 * first entry with a count of 0, and otherwise draw at random until they hit one of the least
 * used. They only read the counts; CalculateNewWorld raises the one for the finished world.
 */
#include "gameplay/progress/ProgressManager.h"

#include "engine/platform/Platform.h"
#include "framework/data/DataBombs.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataStat.h"
#include "framework/random/RandomManager.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/level/BombsData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/progress/BombUnlocks.h"

namespace {

constexpr int loopMax = 50;  ///< Draws after which a choice settles for less.

using Uses = std::span<const int>;

int Draw(int min, int max) {
    return RandomManager::GetRandom(RandomType::progression, min, max);
}

std::optional<int> FirstUnused(Uses uses) {
    const auto found = std::ranges::find(uses, 0);
    return found == uses.end() ? std::nullopt : std::optional(int(found - uses.begin()));
}

/// One of the least used, and not `current` again if that can be helped.
int PickAnother(Uses uses, int current) {
    if (const std::optional<int> unused = FirstUnused(uses)) return *unused;
    const int least = std::ranges::min(uses);
    for (int loopCount = 1;; ++loopCount) {
        const int drawn = Draw(0, int(uses.size()));
        // With counts of 3, 2 and 2 and `current` at 1, entry 2 is taken as soon as it is drawn,
        // and entry 1 only from the 50th draw on.
        if (uses[drawn] <= least && (drawn != current || loopCount >= loopMax)) return drawn;
    }
}

/// One of the least used, unless the draws keep missing them.
int PickLeastUsed(Uses uses) {
    if (const std::optional<int> unused = FirstUnused(uses)) return *unused;
    const int least = std::ranges::min(uses);
    for (int loopCount = 1;; ++loopCount) {
        const int drawn = Draw(0, int(uses.size()));
        // The 50th draw is taken whatever it hits, so the loop is bounded.
        if (uses[drawn] <= least || loopCount >= loopMax) return drawn;
    }
}

}  // namespace

void ProgressManager::OnCreated() {
    RandomManager::InitRandom(RandomType::progression, DataStat::data->lvl_success);
}

void ProgressManager::CalculateNewWorld() {
    // Counted before the choice, so that the world just finished no longer passes for an unplayed
    // one.
    ++DataProgress::data->worlds_done[DataProgress::data->world_id];
    CalculateWorldData();
    CalculateWorldLvlData();
    DataManager::SaveAllData();
}

void ProgressManager::CalculateWorldData() {
    DataProgress& progress = *DataProgress::data;
    progress.world_id = PickAnother(Uses(progress.worlds_done).first(WorldsMaxCount), progress.world_id);
}

void ProgressManager::CalculateWorldLvlData() {
    DataProgress& progress = *DataProgress::data;
    // At least 1, because the pickers need a list that isn't empty.
    const int levels = std::clamp(LevelManager::Instance->DataWorld().MaxLvlCount, 1, DataProgress::maxWorldLevels);
    progress.lvl_id = PickLeastUsed(Uses(progress.lvls_done[progress.world_id]).first(levels));
    CalculateBombs();
    DifficultyManager::CalculatePlayerAttack();
}

void ProgressManager::VerifyBombs() {
    if (std::ranges::max(Uses(DataBombs::data->bomb_type_count).first(mainBombKinds)) > 0) return;
    CalculateBombs();
    DifficultyManager::CalculatePlayerAttack();
}

void ProgressManager::CalculateBombs() {
    DataBombs& bombs = *DataBombs::data;
    int pool = maxBombsCount[0];
    for (size_t i = 0; i < maxBombsStages.size(); ++i) {
        // The last threshold reached wins: 7 completed stages pass 0, 2 and 6, so the pool is the
        // first 12 sets.
        if (DataProgress::data->stage_total_done >= maxBombsStages[i]) pool = maxBombsCount[i];
    }
    bombs.bombs_used_id = PickAnother(Uses(bombs.bombs_used).first(pool), bombs.bombs_used_id);

    auto load = [](int id) { return Resources::Instance->Load<BombsData>(BombsData::path + std::to_string(id)); };
    std::shared_ptr<const BombsData> set = load(bombs.bombs_used_id);
    if (!set) set = load(0);
    if (!set) return Platform::Instance->Fail("Bomb set 0 cannot be loaded");

    // Main kinds that the set doesn't list must end at none, not at the last level's count.
    std::fill_n(bombs.bomb_type_count.begin(), mainBombKinds, 0);
    for (const BombInfo& entry : set->Bombs) {
        const int count = Draw(int(entry.countRange.Min), int(entry.countRange.Max));
        // Cut down to a multiple of five: 13 gives 10, and 4 gives none.
        bombs.bomb_type_count[entry.bombType] = RoundBombCount(count);
    }
    bombs.Save();
}
