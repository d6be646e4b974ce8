/*
 * Assembles the scene nodes that the bomb components run on, four branches below one root. The
 * ring takes the most work: its collider, meshes, lamps and label are made here, and `BombChanger`
 * is then given references to the parts it drives. The wind branch pairs a particle system with
 * `WindLogic` on the same node. Meshes and particle settings come from constants, so a call needs
 * nothing but the root.
 */
#include "content/bombs/BombRig.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/BombChangeManager.h"
#include "gameplay/bombs/BombChanger.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/bombs/FinishExplosion.h"
#include "gameplay/bombs/WindLogic.h"
#include "gameplay/level/Layers.h"

namespace {

constexpr float ringRadius = 5.5f;
constexpr int ringLamps = 20;

// The material arrives by value, so turning its fog off leaves the caller's copy as it was.
void AddShape(Node& node, MeshPtr mesh, Material material) {
    material.fog = false;
    node.Add<MeshRenderer>(std::move(mesh), MakeMaterial(material)).castShadows = false;
}

void BuildRing(Node& ring) {
    ring.SetLayer(Layers::changer);
    // The trigger has the radius of the visible ring, so the two must change together.
    ring.Add<SphereCollider>(ringRadius).SetTrigger(true);

    Node& face = ring.AddChild("Face");
    MeshBuilder upright;
    // The quarter turn stands both shapes up. The torus and the disc below rely on this one
    // setting.
    upright.Smooth().At({}, {90, 0, 0}).Paint(Color{});
    AddShape(face, upright.Torus({}, ringRadius, 0.75f, 32).Build(), {Color::Hex(0x8F52F0), Shading::glossy});
    AddShape(face, upright.Cylinder({}, ringRadius, 0.05f, 32).Build(), {Color::Hex(0xC48CFF, 0.4f), Shading::unlit});

    Node& bar = face.AddChild("Bar");
    const MeshPtr bulb = MeshBuilder().Smooth().Paint(Color{}).Sphere({}, 0.42f, 8).Build();
    for (int i = 0; i < ringLamps; ++i) {
        Node& lamp = bar.AddChild("Lamp");
        // The lamps sit 360 / 20 = 18 degrees apart. The -0.6 in z brings them forward, so that
        // bulbs of radius 0.42 reach to -1.02.
        lamp.SetLocalPosition(AngleAxis(-360.f * float(i) / ringLamps, Axis::forward) * Vector3{0, ringRadius, -0.6f});
        AddShape(lamp, bulb, {Color::Hex(0xFFDD4A), Shading::unlit});
    }

    WorldText& label = face.Add<WorldText>();
    label.fontSize = 3.6f;

    BombChanger& changer = ring.Add<BombChanger>();
    changer.face = face;
    changer.bar = bar;
    changer.text = label;
}

/// Pale flecks that float around the level, and show which way the rubble will lean.
ParticleSettings Flecks() {
    ParticleSettings flecks;
    flecks.maxParticles = 64;
    flecks.looping = flecks.playOnEnable = true;
    // At most 9 * 7 = 63 flecks are alive at once, just below the cap of 64. A higher rate or a
    // longer life needs a higher cap too.
    flecks.rate = 9;
    flecks.shape = ParticleSettings::Shape::box;
    flecks.boxSize = {300, 130, 300};
    flecks.drift = {0, -3, 0};
    flecks.lifetime = {5, 7};
    flecks.size = {0.8f, 1.4f};
    flecks.spin = {-160, 160};
    flecks.sprite = ParticleSprite::square;
    flecks.colors = {Color{}, Color::Hex(0xFFF1B8), Color::Hex(0xFFE3EE)};
    // Growing from nothing and shrinking back to it keeps flecks from popping in and out.
    flecks.sizeOverLife = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}};
    return flecks;
}

}  // namespace

void BuildBombRig(Node& root) {
    root.AddChild("BombManager").Add<BombManager>();

    Node& finish = root.AddChild("FinishExplosion");
    finish.SetLocalPosition({0, 8, 0});
    finish.Add<FinishExplosion>();

    Node& changer = root.AddChild("BombChangeManager");
    // The ring is complete, with its changer wired up, before the manager is added beside it.
    BuildRing(changer.AddChild("Ring"));
    changer.Add<BombChangeManager>();

    Node& wind = root.AddChild("Wind");
    wind.SetLocalPosition({0, 85, 0});
    wind.Add<ParticleSystem>(Flecks());
    wind.Add<WindLogic>();
}
