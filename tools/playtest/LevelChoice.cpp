/*
 * Jumps into a chosen level by writing the choice into the saved-data singletons and then having
 * the level manager prepare it. Bomb counts and difficulty are set before that preparation, and
 * the call returns after the session has started and the lead-in has passed.
 */
#include "playtest/LevelChoice.h"

#include <stdexcept>

#include "framework/data/DataBombs.h"
#include "framework/data/DataDifficulty.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Driver.h"
#include "ui/level/MenuHelpIngame.h"

void StartLevel(Driver& driver, const LevelChoice& choice) {
    if (LevelManager::Instance && LevelManager::Instance->LevelReady()) driver.Restart();
    driver.RunUntil([] { return LevelManager::Instance.get(); });

    DataProgress& progress = *DataProgress::data;
    progress.world_id = choice.world;
    progress.lvl_id = choice.level;
    progress.stage_new = progress.progress_new = false;
    auto& counts = DataBombs::data->bomb_type_count;
    // With the default choice every main kind drops to 0 and gen is then set to 15.
    std::fill_n(counts.begin(), mainBombKinds, 0);
    for (const auto& [type, count] : choice.bombs) counts[type] = count;
    for (int kind = 0; choice.steady && kind < mainBombKinds; ++kind) {
        DataDifficulty::data->bombsAttack[kind].Fill(NumberCalculator::GetBombAttack(BombType(kind), -1));
    }
    DifficultyManager::CalculatePlayerAttack();

    // Only a player who has never finished a level skips the home screen.
    const int levelsDone = std::exchange(progress.level_total_done, 0);
    LevelManager::Instance->PrepareMainLevel();
    if (!driver.RunUntil([] { return SessionData::data->GameStarted > 0; })) {
        throw std::runtime_error("The level did not start");
    }
    // Put back only now, because the zero must hold while the level is being prepared.
    progress.level_total_done = levelsDone;
    // The hint exists only once the level runs, so it cannot be hidden any earlier.
    if (!choice.hint) MenuHelpIngame::Instance->HideHelp();
    driver.Run(choice.leadIn);
}
