#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SingleInstance.h"

struct SceneLoad;

namespace Quillmere::LoadSystem {

/// Loads assets by resource path in the background, and swaps the one additive world scene. A failed load is a warning
/// and a callback with null and false. Wrap a callback in `Guard` if its owner may go before the loader does.
class LoadManager : public Component, public SingleInstance<LoadManager> {
public:
    template <class T>
    using Loaded = std::function<void(std::shared_ptr<const T>, bool success)>;
    template <class T>
    using RecordLoaded = std::function<void(std::shared_ptr<const T>, int id, bool success)>;

    /// Hands over the template itself.
    void LoadGameObject(const std::string& path, Loaded<NodeTemplate> onComplete);
    /// Hands over a new instance, under `parent` or else at the top of the scene.
    void LoadGameObject(const std::string& path, std::function<void(Node*, bool success)> onComplete, Node* parent);

    // The asset classes belong to the layers above, so the caller names them.
    template <class WorldData>
    void LoadWorldData(const std::string& path, int id, RecordLoaded<WorldData> onComplete) {
        LoadRecord<WorldData>("WorldData load", path, id, std::move(onComplete));
    }

    template <class EconomyItemData>
    void LoadEconomyData(const std::string& path, int id, RecordLoaded<EconomyItemData> onComplete) {
        LoadRecord<EconomyItemData>("EconomyItemData load", path, id, std::move(onComplete));
    }

    template <class Material>
    void LoadMaterial(const std::string& path, Loaded<Material> onComplete) {
        Load<Material>("LoadMaterial", path, std::move(onComplete));
    }

    /// Drops the loaded world scene (`UnloadSceneLevel`) and, half a second later, loads that of the world the level
    /// loader stands at by then (`LoadSceneLevel`). A later call takes the place of one still under way.
    void LoadLevelScene();
    /// The same, but it also frees the assets that nobody holds any more, and raises no `UnloadSceneLevel`.
    void UnloadLevelScene();
    Node* LevelScene() const { return levelScene; }
    void MoveObjectToLevelScene(Node& obj) { obj.SetParent(levelScene); }
    static void UnloadGameObject(Node* obj);

    int loadedWorldID = -1;  ///< -1 while there is none, as during a swap.

private:
    template <class T>
    void Load(const char* operation, const std::string& path, Loaded<T> onComplete) {
        Resources::Instance->LoadAsync<T>(path, *this, [=](std::shared_ptr<const T> asset) {
            if (!asset) Log::Warning("{} failed. Path = {}", operation, path);
            onComplete(asset, asset != nullptr);
        });
    }

    template <class T>
    void LoadRecord(const char* operation, const std::string& path, int id, RecordLoaded<T> onComplete) {
        Load<T>(operation, path, [=](std::shared_ptr<const T> record, bool ok) { onComplete(record, id, ok); });
    }

    Routine LoadNewLvlScene();
    Routine ReleaseWhenLoaded(std::shared_ptr<SceneLoad> abandoned);

    Ref<Node> levelScene;
    RoutineId swap{};
    std::shared_ptr<SceneLoad> sceneLoad;  ///< That of the swap under way.
};

}  // namespace Quillmere::LoadSystem

using Quillmere::LoadSystem::LoadManager;
