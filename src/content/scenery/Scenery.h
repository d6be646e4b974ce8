#pragma once

#include "content/kit/Assembly.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/WorldInfo.h"

class Kit;
class Node;
class Spec;
struct NodeTemplate;
struct World;

/// Everything around a level that cannot be broken, worked out from its world's file.
class Scenery {
public:
    /// Nothing but the floor.
    Scenery() = default;
    /// Throws `std::runtime_error` with the file and the reason when the description is malformed.
    Scenery(const World& world, const Kit& kit);

    /// Adds its nodes under `root`, and puts up its sky and its building materials.
    void Build(Node& root) const;

    SkySettings sky;
    float floor = 0;  ///< The height at which everything that falls comes to rest; below 0 under water.
    std::vector<Assembly::Marker> markers;
    std::map<std::string, std::vector<Vector3>> routes;

private:
    /// The lists of a world's file, in the order in which they claim their room.
    enum class Layer {
        solid,     ///< Can be stood on and hit.
        ground,    ///< Casts no shadow.
        standing,  ///< Tall enough to hide the level, so it makes way for the camera.
        details,   ///< Low and many.
    };

    struct Item {
        MeshPtr mesh;  ///< In world space.
        Shading shading;
        Layer layer;
        Vector3 anchor;
    };

    void Collect(std::span<const Assembly::Block> blocks, Layer layer);
    void ReadMaterials(const Spec& spec);
    void AddCar(const Assembly& parts);
    void BuildTraffic(Node& root) const;
    void BuildMarked(Node& root) const;

    std::vector<Item> items;
    std::vector<WorldMaterials> materials;  ///< Every building set, so that the last world's swaps are undone.
    std::vector<std::shared_ptr<const NodeTemplate>> cars;
};
