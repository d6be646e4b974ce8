#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

#include <map>

/// Anything that is loaded by resource path. Assets are shared and never change.
struct Asset {
    virtual ~Asset() = default;
};

/// A recipe for a node with its components and children.
struct NodeTemplate : Asset {
    NodeTemplate(std::string name, std::function<void(Node&)> build) : name(std::move(name)), build(std::move(build)) {}

    std::string name;
    std::function<void(Node&)> build;
};

/// Builds `recipe` under `parent`, or at the top of the active scene, inside a `BuildScope`.
Node& Instantiate(const NodeTemplate& recipe, Node* parent = nullptr);

/// Finds assets by path and keeps each until `ReleaseUnused` finds nobody else holding it.
class Resources : public System, public Service<Resources> {
public:
    /// Gets the whole path. Returns null when there is no such asset; throws, with the reason, for a broken one.
    using Loader = std::function<std::shared_ptr<const Asset>(const std::string& path)>;

    /// Paths that start with `prefix` go to `loader`; the longest prefix wins.
    void Serve(std::string prefix, Loader loader);

    /// Null when the asset is missing, broken (which is logged) or of another type.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<const T>(LoadAsset(path));
    }

    /// Calls back at the start of a later frame, in the order of the requests, unless `owner` is gone by then.
    template <class T>
    void LoadAsync(std::string path, Component& owner, std::function<void(std::shared_ptr<const T>)> done) {
        requests.push_back(
            owner.Guard([this, path = std::move(path), done = std::move(done)] { done(Load<T>(path)); }));
    }

    void ReleaseUnused();
    void BeginFrame() override;

private:
    std::shared_ptr<const Asset> LoadAsset(const std::string& path);

    std::map<std::string, Loader, std::greater<>> loaders;  ///< A prefix comes after those that extend it.
    std::map<std::string, std::shared_ptr<const Asset>> loaded;
    std::vector<std::function<void()>> requests;
};
