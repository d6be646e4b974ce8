#pragma once

#include "engine/scene/Resources.h"

/// The root of a world scene: it places the scenery, and starts the level that is played there.
class SceneWorld : public Component {
public:
    explicit SceneWorld(std::shared_ptr<const NodeTemplate> scenery) : obj_level(std::move(scenery)) {}

private:
    void OnEnabled() override;
    void PrepareLevel();
    void StartLevel();
    void LoadSceneLevel();
    void UnloadSceneLevel();

    std::shared_ptr<const NodeTemplate> obj_level;
    bool lvlPrefabAdded = false;
};
