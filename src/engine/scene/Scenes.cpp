/*
 * Holds the scenes as weak references to root nodes and replaces, adds or destroys them. Load
 * works at once, while the async calls put a closure in a queue that BeginFrame works through in
 * order. Destroying a scene turns its reference null, which the lookups check for.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"

namespace {

/// Last to first, so that whatever a node relies on is still there when it goes.
void DestroyScene(Node* scene) {
    // A reference whose scene is already destroyed arrives here as null.
    if (!scene) return;
    while (!scene->children().empty()) scene->children().back()->Destroy();
    scene->Destroy();
}

}  // namespace

Scenes::Scenes() : lasting(MakeScene("lasting")), active(MakeScene("empty")) {}

/// `Node::Destroy` hands the node to the scheduler, which frees it.
Node& Scenes::MakeScene(std::string name) {
    return *std::make_unique<Node>(std::move(name), nullptr).release();
}

void Scenes::Register(int index, Builder builder) {
    byIndex[index] = std::move(builder);
}

void Scenes::Register(std::string name, Builder builder) {
    byName[std::move(name)] = std::move(builder);
}

void Scenes::Load(int index) {
    // An unknown index throws here, before anything has been destroyed.
    const Builder& build = byIndex.at(index);
    DestroyLoaded();
    // Set before the builder runs, so that Node::Create inside it adds to the new scene.
    active = MakeScene(fmt::format("scene{}", index));
    BuildScope scope;
    build(*active);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    return Queue([this, index] {
        Load(index);
        return active.get();
    });
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditiveAsync(std::string name) {
    return Queue([this, name]() -> Node* {
        const auto builder = byName.find(name);
        if (builder == byName.end()) {
            Log::Warning("There is no scene named {}", name);
            return nullptr;
        }
        // Scenes unloaded since the last call have left null references behind.
        std::erase_if(additive, [](Node* scene) { return !scene; });
        Node& scene = *additive.emplace_back(MakeScene(name));
        BuildScope scope;
        builder->second(scene);
        return &scene;
    });
}

std::shared_ptr<SceneLoad> Scenes::Queue(std::function<Node*()> activate) {
    return pending.emplace_back(Pending{std::make_shared<SceneLoad>(), std::move(activate)}).load;
}

void Scenes::BeginFrame() {
    // The count is fixed first, so a load requested during activation waits for a later frame.
    // Entries are reached by index because such a request can move the vector's storage.
    for (size_t i = 0, count = pending.size(); i < count; ++i) {
        SceneLoad& load = *pending[i].load;
        if (load.progress < SceneLoad::ready) {
            // A request takes at least two frames: the first raises progress from 0 to 0.9, a
            // later one activates it and sets 1.
            load.progress = SceneLoad::ready;
        } else if (load.allowActivation) {
            // The closure is moved out before it is called, so it does not depend on the entry
            // staying in place.
            load.scene = std::exchange(pending[i].activate, nullptr)();
            load.progress = 1;
            load.done = true;
        }
    }
    std::erase_if(pending, [](const Pending& entry) { return entry.load->done; });
}

void Scenes::Unload(Node* scene) {
    DestroyScene(scene);
}

Node* Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(additive, [&](Node* scene) { return scene && scene->name() == name; });
    return found == additive.end() ? nullptr : found->get();
}

std::vector<Ref<Component>> Scenes::AllComponents() const {
    std::vector<Ref<Node>> scenes{lasting, active};
    scenes.insert(scenes.end(), additive.begin(), additive.end());
    std::vector<Ref<Component>> all;
    for (Node* scene : scenes) {
        if (scene) std::ranges::copy(scene->GetAllInChildren<Component>(), std::back_inserter(all));
    }
    return all;
}

void Scenes::DestroyLoaded() {
    // The list is emptied first, so Find returns null for these scenes while their handlers run.
    for (Node* scene : std::exchange(additive, {})) DestroyScene(scene);
    DestroyScene(active);
}

void Scenes::Clear() {
    // Dropped before the teardown, so loads still waiting are not activated afterwards.
    pending.clear();
    DestroyLoaded();
    DestroyScene(lasting);
}
