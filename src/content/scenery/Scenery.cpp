/*
 * Works a world's description out into meshes once, in the constructor, and makes nodes of them in
 * `Build`. Parts are built layer by layer; solid blocks keep a mesh each, which also serves as
 * collider, while the rest are merged by place and shading. Markers, routes and cars wait as data
 * until `Build` turns them into water, holiday spots and traffic. The weather manager must exist
 * by then, and the vehicle manager too if there is traffic.
 */
#include "content/scenery/Scenery.h"

#include "content/kit/Site.h"
#include "content/scenery/ClearView.h"
#include "content/scenery/World.h"
#include "content/solids/Solids.h"
#include "engine/camera/SplineFollower.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/SeasonPrepare.h"
#include "gameplay/level/StaticCombine.h"
#include "gameplay/level/VehicleManager.h"
#include "gameplay/level/VehicleObject.h"
#include "gameplay/level/WaterSplash.h"
#include "gameplay/level/WeatherManager.h"

namespace {

constexpr float tileSize = 110;  ///< Details within one square of this size are drawn as one mesh.
constexpr int carCount = 4;
constexpr float carScale = 0.72f;  ///< Two pass each other on the narrowest road.
constexpr float lane = 6.4f;       ///< From the middle of the road to the middle of a car.
constexpr float waterDepth = 40;   ///< More than anything falls in one step.

SkySettings ReadSky(const Spec& spec) {
    SkySettings sky;
    sky.top = spec.Paint("top").value_or(sky.top);
    sky.horizon = spec.Paint("horizon").value_or(sky.horizon);
    sky.cloud = spec.Paint("cloud").value_or(sky.cloud);
    // A fraction is cut off, so 7.9 gives 7, and a negative number gives none.
    sky.clouds = std::max(int(spec.Number("clouds", float(sky.clouds))), 0);
    sky.stars = std::max(int(spec.Number("stars", 0)), 0);
    spec.RejectUnread();
    return sky;
}

}  // namespace

Scenery::Scenery(const World& world, const Kit& kit) {
    // Rims on every small face would only shimmer at a distance.
    const Json plain{{"edges", false}};
    // Sits between the palette and the world, so an object that sets "edges" itself still gets its
    // way.
    const Spec defaults{plain, &kit.palette(), ""};
    const Spec spec{world.json, &defaults, world.source};
    if (const Json* json = spec.Find("sky")) sky = ReadSky({*json, &spec, "sky"});
    floor = spec.Number("floor", 0);

    Assembly assembly;
    // Seeded by the world, so its scenery comes out the same each time. All layers and cars draw
    // from this one sequence in turn, so a change to an early part can alter later ones.
    Random random{uint64_t(world.id)};
    for (Layer layer : enumValues<Layer>) {
        Site{kit, assembly, random}.BuildAll(spec, std::string{EnumName(layer)});
        Collect(assembly.blocks, layer);
        // Only the blocks are dropped between layers. Markers and routes pile up over all of them
        // and are taken after the loop.
        assembly.blocks.clear();
    }
    markers = std::move(assembly.markers);
    routes = std::move(assembly.routes);
    ReadMaterials(spec);
    spec.ForEach("cars", [&](const Spec& part) {
        Assembly car;
        Site{kit, car, random}.Build(part);
        AddCar(car);
    });

    // Nothing here uses these keys; asking for them keeps `RejectUnread` from failing on them.
    for (const char* recordKey : {"WorldID", "levels"}) spec.Has(recordKey);
    spec.RejectUnread();
}

void Scenery::Collect(std::span<const Assembly::Block> blocks, Layer layer) {
    std::map<std::tuple<float, float, Shading>, Shape> merged;
    for (const Assembly::Block& block : blocks) {
        if (layer == Layer::solid) {
            items.push_back({block.InWorld().ToMesh(), block.shading, layer, block.anchor});
            continue;
        }
        // Details are grouped by tile: an x of 250 falls in tile 2, one of -5 in tile -1. The
        // other layers are grouped by anchor, so that a standing thing stays whole and can sink by
        // itself.
        const Vector3 key = layer == Layer::details ? glm::floor(block.frame.origin / tileSize) : block.anchor;
        // Shading is part of the key because a mesh is drawn with a single material.
        merged[{key.x, key.z, block.shading}].Add(block.InWorld());
    }
    for (auto& [key, shape] : merged) {
        // The uppermost sheet is drawn first, so that what it hides of those below is never shaded.
        if (layer == Layer::ground) {
            std::ranges::stable_sort(shape.decals, std::greater{},
                                     [](const Facet& sheet) { return sheet.corners[0].y; });
        }
        const auto [x, z, shading] = key;
        // For details x and z are tile numbers, not a place. That does no harm, as `Build` uses
        // the anchor of standing items only.
        items.push_back({shape.ToMesh(Shape::Faces::open), shading, layer, {x, 0, z}});
    }
}

void Scenery::ReadMaterials(const Spec& spec) {
    // One entry for each build, in the order of the enum: the line that sets `custom` finds its
    // entry by the enum's value.
    for (MaterialBuild build : enumValues<MaterialBuild>) materials.push_back({build, MaterialType::original});
    if (!spec.Has("custom_materials")) return;
    for (const Json& name : spec.List("custom_materials")) {
        materials[int(spec.ToEnum<MaterialBuild>(name))].mat = MaterialType::custom;
    }
}

void Scenery::AddCar(const Assembly& parts) {
    // The kit's vehicles point along x.
    MeshPtr mesh = parts.Merged().Transform({}, AngleAxis(-90, Axis::up), carScale).ToMesh(Shape::Faces::open);
    cars.push_back(std::make_shared<NodeTemplate>("Car", [mesh](Node& car) { car.Add<MeshRenderer>(mesh); }));
}

void Scenery::BuildTraffic(Node& root) const {
    const auto road = routes.find("cars");
    // Traffic needs a car, a route named "cars" and at least 3 points on it; otherwise the
    // manager's list of cars is left as it was.
    if (cars.empty() || road == routes.end() || road->second.size() < 3) return;
    VehicleManager::Instance->objCars = cars;

    // Every other car goes the other way. Those of one lane have one speed, so they never meet.
    const std::vector<Vector3>& points = road->second;
    // The second lane is the same road run backwards, so one and the same sideways offset puts its
    // cars on the opposite side.
    const std::shared_ptr<const Spline> lanes[] = {
        std::make_shared<Spline>(points), std::make_shared<Spline>(std::vector(points.rbegin(), points.rend()))};
    for (int index = 0; index < carCount; ++index) {
        Node& vehicle = root.AddChild("Vehicle");
        // Cars 0 and 2 take the first lane, 1 and 3 the second. The vehicle's own offset is
        // subtracted so that both together come to `lane`.
        vehicle.Add<SplineFollower>(lanes[index % 2]).SetOffset({lane - VehicleObject::carOffset, 0});
        vehicle.Add<VehicleObject>();
    }
}

void Scenery::BuildMarked(Node& root) const {
    Node& holiday = root.AddChild("Holiday");
    holiday.Add<SeasonPrepare>();
    // Markers with other names are passed over without an error.
    for (const auto& [name, frame] : markers) {
        if (name == "holiday") {
            Node& spot = holiday.AddChild("Spot");
            spot.SetPose(frame.origin, frame.rotation);
            spot.Add<SeasonObject>();
        } else if (name == "water") {
            Node& water = root.AddChild("Water");
            water.SetLayer(Layers::water);
            water.SetPose(frame.origin, frame.rotation);
            // The marker's scale is half the width, so 30 makes a pool of 60 by 60. The box
            // reaches down from the surface, which lies at the marker's height.
            water.Add<BoxCollider>(Bounds{{-frame.scale, -waterDepth, -frame.scale}, {frame.scale, 0, frame.scale}})
                .SetTrigger(true);
            water.Add<WaterSplash>();
        }
    }
}

void Scenery::Build(Node& root) const {
    WeatherManager::Instance->SetWorldSky(sky);
    root.Add<WorldInfo>(materials);
    BuildTraffic(root);
    BuildMarked(root);

    Solids::AddGround(root, floor);

    ClearView& view = root.Add<ClearView>();
    // What never moves is drawn as one.
    Node& still = root.AddChild("Still");
    still.Add<StaticCombine>();
    for (const Item& item : items) {
        // Standing items stay out of the combined node because `ClearView` moves and hides each of
        // them separately. Their nodes are left at the origin, as `Watch` requires.
        Node& node = (item.layer == Layer::standing ? root : still).AddChild(std::string{EnumName(item.layer)});
        node.Add<MeshRenderer>(item.mesh, MakeMaterial({.shading = item.shading})).castShadows =
            item.layer != Layer::ground;
        if (item.layer == Layer::standing) view.Watch(node, item.anchor, item.mesh->bounds());
        if (item.layer == Layer::solid) {
            node.SetLayer(Layers::terrain);
            node.Add<MeshCollider>(item.mesh);
        }
    }
}
