#pragma once

#include "engine/scene/SingleInstance.h"
#include "framework/data/DataProgress.h"
#include "gameplay/level/WorldData.h"

class LevelInfo;

/// Prepares levels: the world scene, then the level template, then every fragment template, each over some frames.
class LevelManager : public Component, public SingleInstance<LevelManager> {
public:
    /// The level that the progression stands at, after choosing a new one if that is due. Ends in `GamePrepared`.
    void PrepareMainLevel();
    /// Any level, played with the bonus bomb, which starts as soon as it is ready. The progression stays as it is.
    void PrepareBonusLevel(int world, int level);

    /// From the world scene, once its scenery stands.
    void LoadLevelSceneDone();
    /// From each breakable object, once its fragments have loaded or failed to.
    void LoadLevelMeshBreaksResult();

    /// The record of the progression's world.
    const WorldData& DataWorld() const { return *dataWorlds.at(DataProgress::data->world_id); }
    /// The world on screen or on its way there; in a bonus level not the progression's.
    int ShownWorld() const { return loadingWorld; }
    /// The record of that world, whose scene the loader brings in.
    const WorldData& CurrentWorld() const { return *dataWorlds.at(loadingWorld); }
    /// Null until the level template is in.
    LevelInfo* CurLvlInfo() const { return curLvlInfo; }
    /// Whether the last preparation has run to its end.
    bool LevelReady() const { return isReady; }

private:
    void OnCreated() override;
    void LoadAllWorlds();
    void OnLoadWorlds(std::shared_ptr<const WorldData> data, int id, bool result);
    /// Forgets the level being prepared, so that nothing of it is awaited any longer.
    void ResetLoadData();
    void LoadLevelScene(int world, int level);
    void LoadLevelBuild();
    void onLoadLevelBuildDone(const NodeTemplate* recipe, const std::string& loadPath);
    void PrepareLoadedLevel();
    void LevelLoaded();

    std::array<std::shared_ptr<const WorldData>, DataProgress::worldCount> dataWorlds;
    int worldLoadAmount = 0;
    bool forcePrepareLevel = false;  ///< A level was asked for before the world records were in.
    int loadingWorld = 0, loadingLvl = 0;
    unsigned preparation = 0;  ///< Counts them, so that a late result of an abandoned one is ignored.
    Ref<LevelInfo> curLvlInfo;
    int breaksAwaited = 0;
    bool isReady = false;
};
