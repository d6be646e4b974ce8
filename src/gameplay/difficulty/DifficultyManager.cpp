/*
 * Keeps a row for each main bomb kind, with a difficulty attack that follows the real attack in
 * partial steps, and sums these over the level's bombs into the stored `player_attack`.
 * SyncBombsAttack makes the step, RefreshDifficultyValues turns the counters that pick its rate,
 * and VerifyPlayerAttack resets rows that remember too high an attack. The rates come from
 * `config`, which is fetched once the publisher's services are up.
 */
#include "gameplay/difficulty/DifficultyManager.h"

#include "economy/talents/MenuTalents.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "framework/utils/NumberCalculator.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/creative/CreativeTopMenu.h"

namespace {

constexpr double bombsAdopt[] = {1, 0.6, 1.325, 1, 1.325, 1, 1};
constexpr double bombsAdoptNew[] = {1, 0.725, 1.5, 1, 1.325, 1, 1};  ///< While talents are on.
constexpr float afterPurchaseRate = 0.5f, fallbackRate = 0.3f;
constexpr float resetDifficultyShare = 0.7f, resetFallbackShare = 0.5f;

SavedArray<double>& Attacks(int kind) {
    return DataDifficulty::data->bombsAttack[kind];
}

double RealAttack(int kind) {
    const double attack = NumberCalculator::GetBombAttack(BombType(kind), -1);
    // A kind without any attack counts as 10, so that the table gets no zero from it.
    return attack == 0 ? 10 : attack;
}

/// Over the level's bombs, each with the attack that `attackOf` gives its kind.
double LevelAttack(auto attackOf) {
    double sum = 0;
    for (int kind = 0; kind < mainBombKinds; ++kind) {
        sum += attackOf(kind) * DataBombs::data->bomb_type_count[kind] * DifficultyManager::BombsAdopt(BombType(kind));
    }
    return sum;
}

/// A fresh table is filled at its first use.
double DifficultyAttack(int kind) {
    if (Attacks(kind)[DifficultyManager::difficultyAttack] == 0) DifficultyManager::SyncBombsAttack();
    const double attack = Attacks(kind)[DifficultyManager::difficultyAttack];
    // The creative panel keeps the table empty, and buildings without health could never be hurt.
    return attack > 0 ? attack : RealAttack(kind);
}

}  // namespace

void DifficultyManager::OnCreated() {
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard(std::bind_front(&DifficultyManager::OnOGInitialized, this)));
}

void DifficultyManager::OnOGInitialized(const OstrelGlimtInitCallbackResult&) {
    DifficultyConfig::SyncConfig();
    config = DifficultyConfig::GetConfig();
}

double DifficultyManager::BombsAdopt(BombType kind) {
    return (MenuTalents::ActiveTalents() ? bombsAdoptNew : bombsAdopt)[int(kind)];
}

void DifficultyManager::SyncBombsAttack() {
    if (CreativeTopMenu::IsCreativeActive) return;
    const DataDifficulty& saved = *DataDifficulty::data;
    const DifficultyConfig& config = Instance->config;
    // The pay wall goes first, once its counter is at zero or below. Otherwise
    // `biggerIncreaseLeft` gives the basic rate while it is above zero and the bigger one when it
    // gets there. The early levels override both.
    double rate = saved.payWallLvlsLeft <= 0     ? config.payWallIncrease
                  : saved.biggerIncreaseLeft > 0 ? config.basicIncrease
                                                 : config.biggerIncrease;
    if (DataProgress::data->level_total_done < config.beginIncreaseLvl) rate = config.beginIncrease;
    if (saved.iapPurchasedDecrease > 0) rate *= afterPurchaseRate;

    for (int kind = 0; kind < mainBombKinds; ++kind) {
        SavedArray<double>& row = Attacks(kind);
        row[realAttack] = RealAttack(kind);
        // With a difficulty attack of 100, a real one of 200 and a rate of 0.3 the row moves to
        // 130, or to 115 after a recent purchase. An empty row starts at the rate times the real
        // attack.
        row[difficultyAttack] = NumberCalculator::Lerp(row[difficultyAttack], row[realAttack], rate);
    }
}

void DifficultyManager::RefreshDifficultyValues() {
    if (CreativeTopMenu::IsCreativeActive) return;
    DataDifficulty& saved = *DataDifficulty::data;
    if (SessionData::data->ActiveGameMode == GameMode::Gen) {
        // A counter runs down to 0 and then restarts, so a range of 3 gives a cycle of four wins,
        // one of them at 0.
        if (--saved.biggerIncreaseLeft < 0) saved.biggerIncreaseLeft = Instance->config.biggerIncreaseRange;
        if (--saved.payWallLvlsLeft < 0) saved.payWallLvlsLeft = Instance->config.payWallLevelRange;
        if (saved.iapPurchasedDecrease > 0) --saved.iapPurchasedDecrease;
        for (int kind = 0; kind < mainBombKinds; ++kind) {
            SavedArray<double>& row = Attacks(kind);
            if (saved.decreaseDifficulty) {
                row[difficultyAttack] = row[fallbackAttack];
            } else if (row[lastRealAttack] != row[realAttack]) {
                // The fallback moves only when the real attack has changed since the last win
                // counted here: from 50 to 56 for a difficulty attack of 70.
                row[fallbackAttack] = NumberCalculator::Lerp(row[fallbackAttack], row[difficultyAttack], fallbackRate);
            }
            row[lastRealAttack] = row[realAttack];
        }
        saved.decreaseDifficulty = false;
    }
    saved.Save();
}

void DifficultyManager::CalculatePlayerAttack() {
    DataGame::data->player_attack = LevelAttack(DifficultyAttack);
    DataGame::data->Save();
}

void DifficultyManager::VerifyPlayerAttack() {
    bool anyReset = false;
    for (int kind = 0; kind < mainBombKinds; ++kind) {
        const double attack = RealAttack(kind);
        if (Attacks(kind)[realAttack] <= attack) continue;
        // An attack of 100 gives 70, 100, 50 and 100, in the column order of `Entry`.
        Attacks(kind) = {attack * resetDifficultyShare, attack, attack * resetFallbackShare, attack};
        anyReset = true;
    }
    const double stored = DataGame::data->player_attack;
    if (anyReset || stored <= 0 || LevelAttack([](int kind) { return Attacks(kind)[difficultyAttack]; }) < stored) {
        SyncBombsAttack();
        CalculatePlayerAttack();
    }
}

void DifficultyManager::AnyPurchaseMade() {
    DataDifficulty::data->iapPurchasedDecrease = Instance->config.iapPurchaseDecreaseAmount;
}

double DifficultyManager::GetCurrentTotalPLayerAttack() {
    return LevelAttack([](int kind) {
        // Called for its side effect alone: it fills a row that has not been used yet.
        DifficultyAttack(kind);
        return NumberCalculator::GetBombAttack(BombType(kind), -1);
    });
}
