/*
 * Turns the end of a level into rewards, a difficulty flag and progress. The functions share their
 * state through the data singletons and not through arguments, so the order of calls matters: the
 * rewards and the label describe the level just played only until CountWin moves the counters on.
 * CountWin sends a main-mode win through CountMainWin, which alone can complete a stage, while
 * other modes only move along the path.
 */
#include "ui/level/LevelOutcome.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/talents/MenuTalents.h"
#include "engine/locale/Localization.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataBombs.h"
#include "framework/data/DataChestStages.h"
#include "framework/data/DataDifficulty.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/WorldData.h"
#include "gameplay/progress/ProgressManager.h"
#include "ui/frame/LocConstants.h"

#include <fmt/format.h>

namespace LevelOutcome {
namespace {

constexpr double sideModeExp = 0.2;  ///< The share of the experience that trials and bonus levels give.
constexpr int manyBarrels = 5;

float UnusedBombShare() {
    const BombManager& bombs = *BombManager::Instance;
    // A bomb limit of zero gives no share and avoids the division. With 3 of 10 bombs left the
    // result is 0.3.
    return bombs.BombsMaxCount() > 0 ? Clamp01(float(bombs.BombsNonUsedCount()) / float(bombs.BombsMaxCount())) : 0;
}

bool CountMainWin() {
    DataProgress& progress = *DataProgress::data;
    progress.lvl_start_first_time = progress.progress_new = true;
    ++progress.level_total_done;
    ++progress.StageDone();
    ++DataBombs::data->bombs_used[DataBombs::data->bombs_used_id];
    ++DataChestStages::data->chests_lvls_done;
    TaskCenterManager::CountOnce(TasksDailies::destroy_build, TasksWeeklies::destroy_builds,
                                 TasksAchievements::destroy_builds);
    DifficultyManager::SyncBombsAttack();
    // Between calls the count stays within 0 and `levelsPerStage` - 1. Were a stage ten levels
    // long, the ninth win would return here and the tenth would go on to complete the stage.
    if (++progress.world_lvls_done < ProgressManager::levelsPerStage) return false;

    // Goes back to 0 before StageDone() is called again, so that call is made with the new stage's
    // count.
    progress.world_lvls_done = 0;
    progress.stage_new = true;
    ++progress.StageDone();
    ++progress.stage_total_done;
    ++progress.worlds_done[progress.world_id];
    TaskCenterManager::CountOnce(TasksDailies::complete_orders, TasksWeeklies::complete_orders,
                                 TasksAchievements::complete_orders);
    return true;
}

}  // namespace

double DestroyedShare() {
    return NumberCalculator::InverseLerp(0, SessionData::data->TotalHealth, SessionData::data->DamageReceived);
}

std::string ProgressLabel(bool withWord) {
    const DataProgress& progress = *DataProgress::data;
    const GameMode mode = SessionData::data->ActiveGameMode;
    if (mode == GameMode::Bonus) return Tr("bonus_level");
    // The stored id starts at 0, so id 2 is shown as trial 3.
    if (mode != GameMode::Gen) return fmt::format("{}: {}", Tr("trials_trial"), progress.trial_active_id + 1);
    const std::string world = Tr(fmt::format("world{:02}", LevelManager::Instance->DataWorld().WorldID));
    if (withWord) return fmt::format("{} {}", LocConstants::StageLabel(), world);
    // This counts wins, not the level's own number, so it is left blank while there are none.
    const std::string level = progress.world_lvls_done > 0 ? std::to_string(progress.world_lvls_done) : "";
    return fmt::format("{}.{} {}", progress.stage_total_done + 1, level, world);
}

// Every amount is rounded half to even.
void CalculateRewards(bool win) {
    SessionData& session = *SessionData::data;
    const double destroyed = DestroyedShare(), unit = NumberCalculator::UserExpPerLvl();
    // Were the unit 100, a win with 0.3 of the bombs unused would give 130, and a loss with 0.6
    // destroyed 30. A loss cannot reach more than half the unit while the share is at most 1.
    double experience = win ? unit + unit * UnusedBombShare() : unit * (0.5f * float(destroyed));
    if (session.ActiveGameMode == GameMode::Trials || session.ActiveGameMode == GameMode::Bonus)
        experience *= sideModeExp;
    session.StageRewards[GameCurrencyType::exp] = std::nearbyint(experience);
    // Side modes cut the experience only. Coins follow the share destroyed, and a win doubles
    // them.
    session.StageRewards[GameCurrencyType::coins] =
        std::nearbyint((win ? 2 : 1) * NumberCalculator::CoinsPerHour(-1) * destroyed);

    const float bigger = ArtifactsManager::GetArtifactSkillTotalEquippedValue(ArtifactFamily::bigger_rewards);
    // The bonus is rounded apart from the amount: 10 with a bonus of 0.25 adds 2.5, rounded to 2,
    // and becomes 12. It covers every slot, so a second call would raise again whatever the lines
    // above do not write anew.
    for (double& amount : session.StageRewards) amount += std::nearbyint(amount * bigger);
}

void EaseDifficulty(bool win) {
    const SessionData& session = *SessionData::data;
    const bool helped = session.ReviveGemsUsed > 0 || session.ReviveRVUsed > 0 || session.GameRedBarrelsRVUsed > 0 ||
                        session.GameRedBarrelsUsed >= manyBarrels;
    // The flag is only ever raised here. A win without help leaves it as it was, and so does a
    // helped win without active talents.
    if (!win || (helped && MenuTalents::ActiveTalents())) DataDifficulty::data->decreaseDifficulty = true;
}

bool CountWin() {
    DataProgress& progress = *DataProgress::data;
    progress.game_failed = 0;
    bool stageComplete = false;
    if (SessionData::data->ActiveGameMode == GameMode::Gen) {
        stageComplete = CountMainWin();
    } else {
        // Only a main level can complete a stage, so the count waits at the path's last place.
        progress.world_lvls_done = std::min(progress.world_lvls_done + 1, ProgressManager::levelsPerStage - 1);
    }
    // Runs after either branch, once the counts have their new values.
    DifficultyManager::RefreshDifficultyValues();
    return stageComplete;
}

}  // namespace LevelOutcome
