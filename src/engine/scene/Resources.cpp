#include "engine/scene/Resources.h"

#include "engine/core/Log.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

Node& Instantiate(const NodeTemplate& recipe, Node* parent) {
    BuildScope scope;
    Node& node = parent ? parent->AddChild(recipe.name) : Node::Create(recipe.name);
    recipe.build(node);
    return node;
}

void Resources::Serve(std::string prefix, Loader loader) {
    loaders[std::move(prefix)] = std::move(loader);
}

std::shared_ptr<const Asset> Resources::LoadAsset(const std::string& path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const auto serving =
        std::ranges::find_if(loaders, [&](const auto& entry) { return path.starts_with(entry.first); });
    if (serving == loaders.end()) return nullptr;
    try {
        std::shared_ptr<const Asset> asset = serving->second(path);
        if (asset) loaded[path] = asset;
        return asset;
    } catch (const std::exception& error) {
        Log::Warning("{} is broken: {}", path, error.what());
        return nullptr;
    }
}

void Resources::ReleaseUnused() {
    // An asset may be all that holds another.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
#ifdef __GLIBC__
    // The heap is told to keep what is freed between pictures. Here, behind a curtain, it hands back what the last
    // level left behind, or the memory would creep up with every world that has been visited.
    malloc_trim(0);
#endif
}

void Resources::BeginFrame() {
    for (const auto& request : std::exchange(requests, {})) request();
}
