/*
 * Turns asset loads into callbacks and runs the world swap as a routine: drop the old scene, wait,
 * load the next one, announce it. `loadedWorldID`, `levelScene` and `sceneLoad` together tell how
 * far a swap has come, so they must change in step with the scene itself.
 */
#include "framework/load/LoadManager.h"

#include "engine/scene/Scenes.h"
#include "framework/events/EventsManager.h"
#include "gameplay/level/LevelManager.h"

namespace Quillmere::LoadSystem {

void LoadManager::LoadGameObject(const std::string& path, Loaded<NodeTemplate> onComplete) {
    Load<NodeTemplate>("LoadGameObject", path, std::move(onComplete));
}

void LoadManager::LoadGameObject(const std::string& path, std::function<void(Node*, bool)> onComplete, Node* parent) {
    LoadGameObject(path, [onComplete, parent = Ref<Node>(parent)](std::shared_ptr<const NodeTemplate> recipe, bool ok) {
        onComplete(ok ? &Instantiate(*recipe, parent) : nullptr, ok);
    });
}

void LoadManager::UnloadGameObject(Node* obj) {
    if (obj) obj->Destroy();
}

void LoadManager::LoadLevelScene() {
    if (loadedWorldID >= 0) {
        loadedWorldID = -1;
        EventsManager::Instance->TriggerEvent(EventName::UnloadSceneLevel);
        Scenes::Instance->Unload(levelScene);
    }
    StopRoutine(swap);
    // Stopping the routine does not stop a load it has begun. That scene would still appear beside
    // the new one, so a second routine waits for it and unloads it.
    if (sceneLoad) StartRoutine(ReleaseWhenLoaded(std::move(sceneLoad)));
    swap = StartRoutine(LoadNewLvlScene());
}

void LoadManager::UnloadLevelScene() {
    Scenes::Instance->Unload(levelScene);
    // With the id at -1, `LoadLevelScene` skips its own unload and event.
    loadedWorldID = -1;
    // The scene lets go of its assets only when the frame is over.
    StartTimer("ReleaseUnused", 0, [] { Resources::Instance->ReleaseUnused(); });
    LoadLevelScene();
}

Routine LoadManager::LoadNewLvlScene() {
    co_await NextFrame{};
    co_await Wait{0.5f};
    const int worldID = LevelManager::Instance->CurrentWorld().WorldID;
    sceneLoad = Scenes::Instance->LoadAdditiveAsync(fmt::format("world{}", worldID));
    while (!sceneLoad->done) co_await NextFrame{};
    // Emptying `sceneLoad` marks the load as finished; otherwise the next call would treat this
    // scene as abandoned.
    levelScene = std::exchange(sceneLoad, nullptr)->scene;
    loadedWorldID = worldID;
    EventsManager::Instance->TriggerEvent(EventName::LoadSceneLevel);
}

Routine LoadManager::ReleaseWhenLoaded(std::shared_ptr<SceneLoad> abandoned) {
    while (!abandoned->done) co_await NextFrame{};
    Scenes::Instance->Unload(abandoned->scene);
}

}  // namespace Quillmere::LoadSystem
