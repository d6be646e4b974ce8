/*
 * Carries out the level events by passing them on to the gameplay managers. OnEnabled ties one
 * handler to each of four events. From then on the events drive this node, up to the unload, which
 * destroys it.
 */
#include "gameplay/level/SceneWorld.h"

#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventsManager.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelManager.h"

void SceneWorld::OnEnabled() {
    Listen(this, EventName::LevelPrepare, &SceneWorld::PrepareLevel);
    Listen(this, EventName::LevelStart, &SceneWorld::StartLevel);
    Listen(this, EventName::LoadSceneLevel, &SceneWorld::LoadSceneLevel);
    Listen(this, EventName::UnloadSceneLevel, &SceneWorld::UnloadSceneLevel);
}

void SceneWorld::PrepareLevel() {
    GameLogic::Instance->PrepareGame();
}

void SceneWorld::StartLevel() {
    // The reset comes first, so that throwing isn't enabled on the last level's bombs.
    BombManager::Instance->ResetBombs();
    BombManager::Instance->ActivateBombThrow();
    AudioManager::Instance->Play(SndInterface::click_select);
    GameLogic::Instance->StartGame();
    AnalyticManager::Instance->LevelStart();
}

void SceneWorld::LoadSceneLevel() {
    // A repeated load event adds no second copy of the scenery, but still reports that loading is
    // done.
    if (!std::exchange(lvlPrefabAdded, true)) Instantiate(*obj_level, &node());
    LevelManager::Instance->LoadLevelSceneDone();
}

void SceneWorld::UnloadSceneLevel() {
    node().Destroy();
}
