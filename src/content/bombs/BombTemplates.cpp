/*
 * Makes the templates from which bombs are stamped: each is a name and a function that fills an
 * empty node. What all copies can share, such as meshes and sound clips, is made once with the
 * template and captured, while nodes and components are added anew for each copy. The explosive
 * kinds go through one path steered by a table row, and the barrel has a path of its own. Within a
 * copy the model comes first and the behaviour last, because later steps look for what earlier
 * ones added.
 */
#include "content/bombs/BombTemplates.h"

#include "content/bombs/BombLooks.h"
#include "content/bombs/BombModels.h"
#include "content/effects/Effects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/Barrel.h"
#include "gameplay/bombs/BombBarrel.h"
#include "gameplay/bombs/BombBlack.h"
#include "gameplay/bombs/BombBonus0.h"
#include "gameplay/bombs/BombGen.h"
#include "gameplay/bombs/BombMul.h"
#include "gameplay/bombs/BombMulParts.h"
#include "gameplay/bombs/BombRocket.h"
#include "gameplay/bombs/Thud.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/destruction/ObjectBreakCells.h"
#include "gameplay/level/Layers.h"

namespace {

// Gives each behaviour the same signature, so that the table of kinds can hold a plain function
// pointer for it. `T` must derive from `Bomb`.
template <class T>
Bomb& AddBehaviour(Node& node) {
    return node.Add<T>();
}

Bomb& AddSticky(Node& node) {
    BombGen& bomb = node.Add<BombGen>();
    // The first child has to be the model, which `Explosive` adds before anything else. As a child
    // of it, the splat shares its scale and is hidden along with it.
    bomb.splat = node.children().front()->AddChild("Splat");
    bomb.splat->Add<MeshRenderer>(BombModels::Splat(), BombLooks::MaterialOf(BombType::gen, 0));
    return bomb;
}

struct Kind {
    Bomb& (*addBehaviour)(Node&);
    float size;        ///< The model's radius, in units.
    float mass;        ///< A bomb's own gravity is a force, so more mass makes a flatter throw.
    float force;       ///< Of its blast. Cells weigh 350 to 1,600.
    const char* loop;  ///< Sounds while it is on its way.
};

/// By `BombType`. The masses make each kind sink by about as much as it rises by leaving from below the eye.
constexpr Kind kinds[] = {
    {AddSticky, 3.3f, 3, 50'000, nullptr},
    {AddBehaviour<BombBlack>, 3.5f, 8.5f, 48'000, "loop/fuse_0"},
    {AddBehaviour<BombBall>, 2.9f, 3'000, 48'000, nullptr},
    {AddBehaviour<BombMul>, 3.5f, 5, 34'000, "loop/fuse_0"},
    {AddBehaviour<BombRocket>, 3, 3, 40'000, "loop/rocket_0"},
    {AddBehaviour<BombBonus0>, 3.2f, 4.5f, 50'000, nullptr},
};

// A sticky bomb of size 3.3 gets a collider of radius 3.3 * 0.75 = 2.475.
constexpr float solidShare = 0.75f;  ///< Of the model's radius, so that a bomb slips past what it only grazes.
constexpr int clusterParts = 5;
constexpr float partSize = 1.7f, barrelSize = 4.6f;

void AddBody(Node& node, float radius, RigidBody::Settings settings) {
    // Overrides what the caller passed: each body made here starts kinematic, and stays where it
    // is put until other code releases it.
    settings.kinematic = settings.continuous = true;
    node.SetLayer(Layers::bomb);
    node.Add<RigidBody>(settings);
    node.Add<SphereCollider>(radius);
}

void AddModel(Node& model, BombType type, const Kind& kind, const AudioClipPtr& loop) {
    // Switched off before anything is added, so that the looping sound below, which plays when
    // enabled, waits until the model is shown.
    model.SetActive(false);
    model.SetLocalScale(kind.size);
    BombModels::Add(model, type);
    if (type == BombType::rocket) {
        Node& nozzle = model.AddChild("Nozzle");
        // Behind the rocket, which points along z. The model's scale of 3 turns 1.6 into 4.8
        // units.
        nozzle.SetLocalPosition({0, 0, -1.6f});
        Effects::AddExhaust(nozzle, 0.45f);
    }
    // Beside the model, a cluster's or a rocket's trail fades after the blast instead of vanishing with it.
    const bool fades = type == BombType::mul || type == BombType::rocket;
    Effects::AddTrail(fades ? model.parent()->AddChild("Trail") : model, type, kind.size * 0.6f);
    if (!loop) return;
    AudioSource& sound = model.Add<AudioSource>();
    sound.clip = loop;
    sound.loop = sound.positional = sound.playWhenEnabled = true;
}

void AddClusterParts(Node& cluster) {
    for (int i = 0; i < clusterParts; ++i) {
        Node& part = cluster.AddChild("Part");
        part.SetLocalScale(partSize);
        // The drag keeps them over the building.
        AddBody(part, 1, {.linearDamping = 2.2f, .bounciness = 0.3f});
        part.Add<MeshRenderer>(BombModels::ClusterPart());
        Effects::AddTrail(part, BombType::mul, partSize);
        part.Add<BombMulParts>();
    }
}

NodeTemplate Explosive(BombType type) {
    const Kind& kind = kinds[size_t(type)];
    // Loaded once for the template, and shared by each bomb made from it.
    const AudioClipPtr loop = kind.loop ? AudioClip::Load(kind.loop) : nullptr;
    // `kind` can be captured by reference because it names a row of a constant table that lives as
    // long as the program. A reference to a local copy would dangle once this returns.
    return {
        std::string(EnumName(type)), [type, &kind, loop](Node& node) {
            AddModel(node.AddChild("Model"), type, kind, loop);
            AddBody(
                node, kind.size * solidShare,
                {.mass = kind.mass, .angularDamping = 0.6f, .useGravity = false, .friction = 1, .bounciness = 0.06f});
            if (type == BombType::black || type == BombType::mul) node.Add<Thud>();
            if (type == BombType::mul) AddClusterParts(node);
            // Added last, when the model, the body and a cluster's parts are in place. The row's
            // function returns the new bomb, so its force can be set without knowing the type.
            kind.addBehaviour(node).force = kind.force;
        }};
}

/// A barrel bursts into three hoops.
std::shared_ptr<const NodeTemplate> BarrelCells() {
    // 4.6 * 0.76 = 3.496, which is also the step between the hoops. They therefore stack without a
    // gap from -5.244 to 5.244.
    constexpr float height = barrelSize * 0.76f;
    const MeshPtr hoop =
        MeshBuilder().Paint(Color{}).Cylinder({0, -height / 2, 0}, barrelSize * 0.86f, height, 10).Build();
    return std::make_shared<NodeTemplate>("Cells", [hoop](Node& cells) {
        for (float level : {-height, 0.f, height}) {
            Node& cell = cells.AddChild("Cell");
            cell.SetLocalPosition({0, level, 0});
            cell.Add<ObjectBreakCells>(hoop);
        }
    });
}

NodeTemplate ThrownBarrel() {
    // The size is baked into the vertices, so the drum's node keeps a scale of 1.
    const MeshPtr mesh =
        MeshBuilder().At({}, {}, Vector3{barrelSize}).Append(*BombModels::MeshOf(BombType::barrel)).Build();
    // `BarrelCells` runs once, when the template is made, and the barrels share its result.
    return {"barrel", [mesh, cells = BarrelCells()](Node& node) {
                // The drum has a body of its own on a child node, so it can tumble away from the
                // node that holds `BombBarrel`.
                Node& drum = node.AddChild("Drum");
                drum.Add<MeshRenderer>(mesh, BombLooks::MaterialOf(BombType::barrel, 0));
                drum.Add<RigidBody>(
                    RigidBody::Settings{.mass = 500, .angularDamping = 0.5f, .continuous = true, .friction = 1});
                drum.Add<Barrel>();
                ObjectBreak& breakable = drum.Add<ObjectBreak>();
                breakable.isDynamic = breakable.IsBoxCollider = true;
                breakable.sndType = BreakSndType::metal;
                node.Add<BombBarrel>(cells);
            }};
}

}  // namespace

// The barrel has to be turned aside here, as the table that `Explosive` indexes has no row for it.
NodeTemplate BombTemplates::Of(BombType type) {
    return type == BombType::barrel ? ThrownBarrel() : Explosive(type);
}
