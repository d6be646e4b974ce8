/*
 * Takes a level from request to start through a chain of callbacks: the scene loads, then the
 * level template, then the fragments of its breakable objects, and the last fragment report
 * triggers `PrepareLoadedLevel`. Both kinds of request pass through `ResetLoadData`, which
 * invalidates what an earlier one still has under way. World records must be in before a main
 * level can be prepared; a request that comes too early is remembered and run again by the last
 * record to arrive.
 */
#include "gameplay/level/LevelManager.h"

#include "engine/platform/Platform.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataStat.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/load/LoadManager.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/bombs/WindLogic.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/progress/ProgressManager.h"
#include "gameplay/view/CameraFollow.h"

namespace {

constexpr const char* PathWorld = "WorldData/world";
constexpr int gameSeedCycle = 11;

}  // namespace

void LevelManager::OnCreated() {
    LoadAllWorlds();
    ResetLoadData();
}

void LevelManager::LoadAllWorlds() {
    for (int id = 0; id < int(dataWorlds.size()); ++id) {
        LoadManager::Instance->LoadWorldData<WorldData>(PathWorld + std::to_string(id), id,
                                                        Guard(std::bind_front(&LevelManager::OnLoadWorlds, this)));
    }
}

void LevelManager::OnLoadWorlds(std::shared_ptr<const WorldData> data, int id, bool result) {
    if (!result) return Platform::Instance->Fail(fmt::format("Worlds are not loaded: {}", id));
    dataWorlds[id] = std::move(data);
    // A failed record returns above without being counted, so a remembered request runs only once
    // every record is present.
    if (++worldLoadAmount == int(dataWorlds.size()) && forcePrepareLevel) PrepareMainLevel();
}

void LevelManager::PrepareMainLevel() {
    // Assigned on both paths, so the repeated call also clears the remembered request.
    forcePrepareLevel = worldLoadAmount < int(dataWorlds.size());
    if (forcePrepareLevel) return;
    SessionData::data->ActiveGameMode = GameMode::Gen;
    GameData::data->LevelType = GameData::LvlType::type_simple;
    ResetLoadData();

    DataProgress& progress = *DataProgress::data;
    // The flag is cleared as it is read, so one finished stage chooses a new world once, even if
    // the level is prepared again.
    if (std::exchange(progress.stage_new, false)) {
        progress.main_stage_lvl_id = 0;
        ProgressManager::Instance->CalculateNewWorld();
        DataStat::data->lvl_loop = progress.StageDone() + 1;
    } else if (progress.progress_new) {
        ProgressManager::Instance->CalculateWorldLvlData();
    }
    ProgressManager::Instance->VerifyBombs();
    // The seed runs from 0 to 10: at 10 it is raised to 11 and wraps to 0.
    if (++DataGame::data->game_seed >= gameSeedCycle) DataGame::data->game_seed = 0;
    LoadLevelScene(progress.world_id, progress.lvl_id);
}

void LevelManager::PrepareBonusLevel(int world, int level) {
    SessionData::data->ActiveGameMode = GameMode::Bonus;
    GameData::data->LevelType = GameData::LvlType::type_bonus;
    ResetLoadData();
    LoadLevelScene(world, level);
}

void LevelManager::ResetLoadData() {
    // The old level goes with its scene, and its objects' fragment loads end with them.
    ++preparation;
    curLvlInfo = nullptr;
    // At zero, a late fragment report is ignored by the check in `LoadLevelMeshBreaksResult`
    // instead of counting towards the next level.
    breaksAwaited = 0;
    isReady = false;
}

void LevelManager::LoadLevelScene(int world, int level) {
    loadingWorld = world;
    loadingLvl = level;
    LoadManager::Instance->LoadLevelScene();
}

void LevelManager::LoadLevelSceneDone() {
    LoadLevelBuild();
}

void LevelManager::LoadLevelBuild() {
    // World id 3 and level 7 give `Levels/cntr03/lvl7_mesh`. The id comes from the record, not
    // from the index in `dataWorlds`.
    const std::string loadPath =
        fmt::format("Levels/cntr{:02}/lvl{}_mesh", dataWorlds[loadingWorld]->WorldID, loadingLvl);
    // `asked` is a copy of the counter at the time of the request. Any later `ResetLoadData` makes
    // the two differ, and the result is dropped.
    LoadManager::Instance->LoadGameObject(
        loadPath, Guard([this, loadPath, asked = preparation](std::shared_ptr<const NodeTemplate> recipe, bool) {
            if (asked == preparation) onLoadLevelBuildDone(recipe.get(), loadPath);
        }));
}

void LevelManager::onLoadLevelBuildDone(const NodeTemplate* recipe, const std::string& loadPath) {
    if (!recipe) {
        Log::Warning("LEVEL MESH IS EMPTY: {}", loadPath);
        // A missing level falls back to the world's level 0. If that is the one missing, the
        // attempt ends here, or the retry would repeat without end.
        if (loadingLvl == 0) return Platform::Instance->Fail("The world's first level cannot be loaded: " + loadPath);
        loadingLvl = 0;
        // The main progression follows the fallback, so that it agrees with the level shown; a
        // bonus level leaves it alone.
        if (SessionData::data->ActiveGameMode == GameMode::Gen) DataProgress::data->lvl_id = 0;
        return LoadLevelBuild();
    }
    Node& level = Instantiate(*recipe, LoadManager::Instance->LevelScene());
    curLvlInfo = level.GetInChildren<LevelInfo>(Inactive::include);
    const std::vector<ObjectBreak*> lvlBreaks = level.GetAllInChildren<ObjectBreak>();
    // The count must be complete before the first load starts, because a piece that reports at
    // once would otherwise be missed. With no pieces nobody would report, so preparation goes on
    // directly.
    breaksAwaited = int(lvlBreaks.size());
    if (lvlBreaks.empty()) return PrepareLoadedLevel();
    for (ObjectBreak* piece : lvlBreaks) piece->LoadMeshBreaks();
}

void LevelManager::LoadLevelMeshBreaksResult() {
    if (breaksAwaited > 0 && --breaksAwaited == 0) PrepareLoadedLevel();
}

void LevelManager::PrepareLoadedLevel() {
    LevelInfo& level = *curLvlInfo;
    level.PrepareLevelObject();
    DifficultyManager::VerifyPlayerAttack();
    if (level.BuildingHealth() > 0) {
        DataGame& game = *DataGame::data;
        // Scales the level to the player: attack 50, difficulty 1.2 and a base sum of 300 give
        // 0.2. A sum of 0 skips this, which avoids the division and keeps the previous scale.
        game.health_scale = game.player_attack * DifficultyManager::TotalDifficulty() / level.BuildingHealth();
    }
    // Has to follow the new scale, which it applies to the pieces, and replaces the base sum just
    // used.
    level.UpdateBuildingHealth();
    level.ShowLevel();
    CameraFollow::Instance->SetHeight(level.LevelHeight());
    CameraFollow::Instance->camera_offset = level.LevelRadius();
    BombManager::Instance->ResetBombs();
    BombManager::Instance->PrepareBombs();
    // Inactive nodes are included so that an optional part hidden by its own `Reset` can be shown
    // again.
    for (IResetable* resetable : level.node().GetAllInChildren<IResetable>(Inactive::include)) resetable->Reset();
    WindLogic::Instance->PrepareWind();
    LevelLoaded();
}

void LevelManager::LevelLoaded() {
    Resources::Instance->ReleaseUnused();
    // Set before the events go out, so that their listeners already find the level ready.
    isReady = true;
    EventsManager& bus = *EventsManager::Instance;
    const GameMode mode = SessionData::data->ActiveGameMode;
    // Trials and bonus levels start right here; in other modes `GamePrepared` is the last step.
    if (mode != GameMode::Trials && mode != GameMode::Bonus) return bus.TriggerEvent(EventName::GamePrepared);
    bus.TriggerEvent(EventName::ProcessingEnd);
    bus.TriggerEvent(EventName::LevelPrepare);
    bus.TriggerEvent(EventName::LevelStart);
}
