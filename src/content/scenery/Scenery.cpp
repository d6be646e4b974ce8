#include "content/scenery/Scenery.h"

#include "content/kit/Site.h"
#include "content/scenery/ClearView.h"
#include "content/scenery/World.h"
#include "content/solids/Solids.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/level/Layers.h"

namespace {

constexpr float tileSize = 110;  ///< Details within one square of this size are drawn as one mesh.

SkySettings ReadSky(const Spec& spec) {
    SkySettings sky;
    sky.top = spec.Paint("top").value_or(sky.top);
    sky.horizon = spec.Paint("horizon").value_or(sky.horizon);
    sky.cloud = spec.Paint("cloud").value_or(sky.cloud);
    sky.clouds = std::max(int(spec.Number("clouds", float(sky.clouds))), 0);
    sky.stars = std::max(int(spec.Number("stars", 0)), 0);
    spec.RejectUnread();
    return sky;
}

}  // namespace

Scenery::Scenery(const World& world, const Kit& kit) {
    // Rims on every small face would only shimmer at a distance.
    const Json plain{{"edges", false}};
    const Spec defaults{plain, &kit.palette(), ""};
    const Spec spec{world.json, &defaults, world.source};
    if (const Json* json = spec.Find("sky")) sky = ReadSky({*json, &spec, "sky"});
    floor = spec.Number("floor", 0);

    Assembly assembly;
    Random random{uint64_t(world.id)};
    for (Layer layer : enumValues<Layer>) {
        Site{kit, assembly, random}.BuildAll(spec, std::string{EnumName(layer)});
        Collect(assembly.blocks, layer);
        assembly.blocks.clear();
    }
    markers = std::move(assembly.markers);
    routes = std::move(assembly.routes);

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
        const Vector3 key = layer == Layer::details ? glm::floor(block.frame.origin / tileSize) : block.anchor;
        merged[{key.x, key.z, block.shading}].Add(block.InWorld());
    }
    for (const auto& [key, shape] : merged) {
        const auto [x, z, shading] = key;
        items.push_back({shape.ToMesh(Shape::Faces::open), shading, layer, {x, 0, z}});
    }
}

void Scenery::Build(Node& root) const {
    RenderSettings::Instance->sky = sky;

    Solids::AddGround(root, floor);

    ClearView& view = root.Add<ClearView>();
    for (const Item& item : items) {
        Node& node = root.AddChild(std::string{EnumName(item.layer)});
        node.Add<MeshRenderer>(item.mesh, MakeMaterial({.shading = item.shading})).castShadows =
            item.layer != Layer::ground;
        if (item.layer == Layer::standing) view.Watch(node, item.anchor, item.mesh->bounds());
        if (item.layer == Layer::solid) {
            node.SetLayer(Layers::terrain);
            node.Add<MeshCollider>(item.mesh);
        }
    }
}
