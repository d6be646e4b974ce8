#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

#include <map>

/// A scene on its way in.
struct SceneLoad {
    static constexpr float ready = 0.9f;  ///< Progress stops here until activation is allowed.

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    Ref<Node> scene;  ///< Set when done; null if no such scene exists.
};

/// The loaded scenes: one active scene, chosen by index, any number of additive ones, chosen by name, and one that
/// holds what outlives them all.
class Scenes : public System, public Service<Scenes> {
public:
    /// Adds a scene's nodes under `scene`, inside a `BuildScope`.
    using Builder = std::function<void(Node& scene)>;

    Scenes();

    void Register(int index, Builder builder);
    void Register(std::string name, Builder builder);

    /// Replaces every loaded scene, at once.
    void Load(int index);
    /// The same in a later frame.
    std::shared_ptr<SceneLoad> LoadAsync(int index);
    std::shared_ptr<SceneLoad> LoadAdditiveAsync(std::string name);
    /// Destroys an additive scene with everything in it. Null is fine.
    void Unload(Node* scene);

    Node& activeScene() const { return *active; }
    /// The first loaded additive scene of that name, or null.
    Node* Find(std::string_view name) const;
    /// Moves a top-level node to where no scene load destroys it.
    void KeepAcrossScenes(Node& node) { node.SetParent(lasting); }
    /// The components on the active nodes of every scene.
    std::vector<Ref<Component>> AllComponents() const;

    /// Destroys every scene; what was kept across scenes goes last.
    void Clear();
    void BeginFrame() override;

private:
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        std::function<Node*()> activate;
    };

    static Node& MakeScene(std::string name);
    void DestroyLoaded();
    std::shared_ptr<SceneLoad> Queue(std::function<Node*()> activate);

    std::map<int, Builder> byIndex;
    std::map<std::string, Builder, std::less<>> byName;
    std::vector<Pending> pending;
    Ref<Node> lasting, active;
    std::vector<Ref<Node>> additive;
};
