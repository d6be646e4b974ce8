/*
 * Sets up scenes in code rather than loading a level, then saves pictures of them: surfaces and
 * shading, a fallen pile of blocks, explosions and small effects. The pages start from a shared
 * meadow, and those with effects add a house and the managers that play them. Those managers are
 * reached through their static instances, so the scene has to be launched before an effect is
 * played. Time moves only when a page steps or runs the driver, which fixes the moment that a
 * picture shows.
 */
#include "content/effects/Effects.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/data/SessionData.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/TextInfoLogic.h"
#include "gameplay/level/Layers.h"
#include "playtest/Gallery.h"

#include <fmt/format.h>

namespace {

const Color brickColor = Color::Hex(0xE8865A);
// The pages pick from these with an index modulo 5, so that number has to follow the length of
// this list.
const Color blockColors[] = {Color::Hex(0xE5503F), Color::Hex(0xF5D9A0), Color::Hex(0x3C9C98), Color::Hex(0xF7CB48),
                             Color::Hex(0x8FA6BD)};

// Returns the renderer rather than the node, so a caller can switch off shadows on it or go on to
// its node to add physics.
MeshRenderer& Show(MeshPtr mesh, Vector3 position = {}, Material material = {}) {
    Node& node = Node::Create("Shape");
    node.SetPosition(position);
    return node.Add<MeshRenderer>(std::move(mesh), MakeMaterial(material));
}

// The surface comes in by value, so turning its edges on leaves the caller's copy as it was.
MeshPtr Block(Surface surface, Vector3 size) {
    surface.edges = true;
    return MeshBuilder().Paint(surface).Box({}, size).Build();
}

/// A meadow with trees around an empty middle, and a camera on it.
Driver& LaunchMeadow(Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::emptyScene);
    Node& eye = Node::Create("Camera");
    eye.SetPosition({70, 75, -200});
    eye.LookAt({0, 45, 0});
    eye.Add<Camera>().fieldOfView = 64;

    Show(MeshBuilder().Paint({Color::Hex(0x8AD650), Pattern::patches}).Cylinder({0, -1, 0}, 3000, 1, 24).Build())
        .castShadows = false;
    const MeshPtr tree = MeshBuilder()
                             .Paint(Color::Hex(0x8A5A36))
                             .Cylinder({}, 2.2f, 16, 6)
                             .Paint(Color::Hex(0x4FB040))
                             .Ball({0, 26, 0}, 12, 1, 0.08f)
                             .Ball({8, 19, 2}, 8, 0)
                             .Ball({-8, 20, -2}, 8.5f, 0)
                             .Build();
    const MeshPtr hill = MeshBuilder().Paint(Color::Hex(0x4FA878)).Cone({}, 300, 90, 7, 50).Build();
    // A fixed seed gives the same sequence of numbers at each launch, so pictures from different
    // runs can be compared.
    Random random(3);
    // The turn from -100 to 70 degrees leaves a gap of 190 degrees without trees, and the least
    // distance of 90 keeps the middle free for what a page puts there.
    for (int i = 0; i < 60; ++i)
        Show(tree, Euler({0, random.Range(-100.0f, 70.0f), 0}) * Axis::forward * random.Range(90.0f, 700.0f));
    // Twenty hills at 18 degrees apart close the full circle. Their distances lie beyond the
    // farthest tree at 700 and within the ground's radius of 3000.
    for (int i = 0; i < 20; ++i)
        Show(hill, Euler({0, float(i) * 18, 0}) * Axis::forward * random.Range(1100.0f, 1700.0f));
    return driver;
}

/// The same with a house to blow up, and the pools of effects.
Driver& LaunchRange(Gallery& gallery) {
    Driver& driver = LaunchMeadow(gallery);
    constexpr int across = 5, rows = 7;
    // One index counts through 5 * 5 * 7 = 175 blocks, x first, then z, then the row. For i = 37
    // that gives x = 2, z = 7 % 5 = 2 and row = 7 / 5 = 1.
    for (int i = 0; i < across * across * rows; ++i) {
        const int x = i % across, z = i / across % across, row = i / across / across;
        // The shade cycles through four steps so that neighbours in a row differ: i = 37 gives 259
        // % 4 = 3 and a factor of 0.925.
        Surface surface{brickColor.Shaded(1 - 0.025f * float(i * 7 % 4)), Pattern::brick};
        // The ground row replaces the whole surface, shade included. Above it, even rows get trim,
        // and odd rows get windows where x + z is odd, which makes a checkerboard.
        if (row == 0) surface = {Color::Hex(0xB4A9B8), Pattern::stone, x == 2 ? Decal::door : Decal::none};
        if (row > 0) surface.decal = row % 2 == 0 ? Decal::trim : (x + z) % 2 ? Decal::window : Decal::none;
        // Centres run from -26 to 26, so the walls stand at 32.5 on either side of the middle. The
        // top is at 7 * 13 = 91, where the roof below starts; a change in block size or rows has
        // to move the roof too.
        Show(Block(surface, Vector3{13}), Vector3{x - 2, row + 0.5f, z - 2} * 13.0f);
    }
    Show(MeshBuilder().Paint({Color::Hex(0x4468D8), Pattern::roofTiles}).Cone({0, 91, 0}, 54, 30, 4).Build());

    Node& effects = Node::Create("Effects");
    // The value is in place before the two managers are added to the same node.
    effects.Add<SessionData>().PlayerAttackEffectMax = 250;
    effects.Add<ParticleManager>();
    effects.Add<TextInfoLogic>();
    return driver;
}

/// Saves the moments of an effect's life, given in frames, and lets it die away.
void SaveMoments(Gallery& gallery, Driver& driver, std::string_view name, std::initializer_list<int> moments) {
    int frame = 0;
    for (int moment : moments) {
        // Steps only the frames since the last picture: moments 4, 11 and 30 step 4, 7 and 19
        // frames. They have to be in rising order, or the difference turns negative.
        driver.Step(moment - std::exchange(frame, moment));
        gallery.Save(fmt::format("effect-{}-{:02}", name, moment));
    }
    // The run gives this effect time to fade, so that it doesn't show in the pictures of the next
    // one.
    driver.Run(4);
}

const SceneryPage surfaces("render-surfaces", [](Gallery& gallery) {
    Driver& driver = LaunchMeadow(gallery);
    // Patterns come first, then decals on a plain surface. Starting at 1 skips the first pattern,
    // and the + 1 in the decal's index skips the first decal, so i = enumCount<Pattern> gives
    // Decal(1).
    for (int i = 1; i < enumCount<Pattern> + enumCount<Decal> - 1; ++i) {
        const bool plain = i < enumCount<Pattern>;
        const Surface surface{blockColors[i % 5], plain ? Pattern(i) : Pattern::none,
                              plain ? Decal::none : Decal(i - enumCount<Pattern> + 1)};
        // Five blocks to a row, 21 apart for a width of 20. For i = 7 the column is 6 % 5 - 2 = -1
        // and the row is 1, so the block stands at x = -21, y = 30.
        Show(Block(surface, Vector3{20}), {float((i - 1) % 5 - 2) * 21, 10 + float((i - 1) / 5) * 20, 0});
    }
    Show(Block({Color::Hex(0x8FDCFF)}, {20, 20, 4}), {-10, 10, -40}, {.shading = Shading::glass});
    Show(MeshBuilder()
             .Smooth()
             .Paint(blockColors[0])
             .Sphere({}, 9, 24)
             .Paint(blockColors[3])
             .Torus({}, 11, 3, 24)
             .RoundedBox({24, 0, 0}, {14, 18, 14}, 4)
             .Capsule({40, -5, 0}, {46, 12, 0}, 4)
             .Build(),
         {15, 9, -45}, {.shading = Shading::glossy});
    Show(MeshBuilder().Paint(Color::Hex(0x25B4DC)).Cylinder({}, 36, 0.3f).Build(), {30, 0, -95},
         {.shading = Shading::water});
    driver.Step();
    gallery.Save("render-surfaces-high");
    // No step runs from here on, so the three pictures differ in settings and not in time. The
    // night picture keeps the low quality.
    RenderSettings::Instance->quality = RenderQuality::low;
    gallery.Save("render-surfaces-low");
    RenderSettings::Instance->sky = {Color::Hex(0x14123C), Color::Hex(0x4C449A), {}, 0, 900};
    gallery.Save("render-night");
});

const SceneryPage pile("render-pile", [](Gallery& gallery) {
    Driver& driver = LaunchMeadow(gallery);
    Layers::ApplyCollisionMatrix();
    Node& ground = Node::Create("Ground");
    ground.SetLayer(Layers::terrain);
    ground.Add<PlaneCollider>();
    constexpr Pattern patterns[] = {Pattern::brick, Pattern::planks, Pattern::stone, Pattern::straw,
                                    Pattern::corrugated};
    Random random(5);
    // The blocks start one above another, from a height of 12 for the first to 495 for the last,
    // and the run below drops them onto the plane.
    for (int i = 0; i < 70; ++i) {
        const MeshPtr mesh = Block({blockColors[i % 5], patterns[i % 5]}, {random.Range(13.0f, 22.0f), 12, 14});
        Node& block = Show(mesh, random.InBox({22, 0, 22}) + Axis::up * (12 + float(i) * 7)).node();
        block.SetRotation(Euler(random.InBox({12, 90, 12})));
        block.SetLayer(Layers::moving);
        block.Add<RigidBody>(RigidBody::Settings{.mass = 500});
        // The collider takes the bounds of this block's own mesh, since the width is drawn anew
        // for each block.
        block.Add<BoxCollider>(mesh->bounds());
    }
    driver.Run(9);
    gallery.Save("render-pile");
});

const SceneryPage explosions("effect-explosions", [](Gallery& gallery) {
    Driver& driver = LaunchRange(gallery);
    // A point 1.5 in front of the house's wall at z = -32.5. The barrel goes off near the ground
    // instead.
    const Vector3 wall{8, 50, -34};
    for (BombType kind : enumValues<BombType>) {
        ParticleManager::Instance->PlayBoom(kind == BombType::barrel ? Vector3{14, 8, -45} : wall, kind, 1);
        SaveMoments(gallery, driver, EnumName(kind), {4, 11, 30});
    }
    ParticleManager::Instance->PlayBoom({0, 20, 0}, BombType::rocket, 5);
    SaveMoments(gallery, driver, "finish", {6, 24, 80});
});

const SceneryPage smallEffects("effect-small", [](Gallery& gallery) {
    Driver& driver = LaunchRange(gallery);
    ParticleManager& particles = *ParticleManager::Instance;
    particles.PlayParticle({-25, 75, -36}, EffectType::dust);
    particles.PlayParticle({40, 110, -40}, EffectType::changerPickUp);
    particles.PlayParticle({-12, 10, -60}, EffectType::dummyKnockedOver);
    particles.PlayParticle({48, 0, -70}, EffectType::waterSplash);
    particles.PlayBreak({20, 8, -90}, {}, MakeMaterial(), Block({brickColor}, Vector3{9}));
    // Larger numbers stand farther right and higher, which keeps them apart: 18 has rank 0.072 and
    // lands near x = -11, y = 34, while 248 has rank 0.992 and lands near x = 45, y = 80.
    for (double damage : {18, 90, 160, 248}) {
        const auto rank = float(damage / 250);
        TextInfoLogic::Instance->ShowDamage(DamageType::generic, {rank * 60 - 15, 30 + rank * 50, -36}, damage, false,
                                            false);
    }
    Node& fuse = Node::Create("Fuse");
    fuse.SetPosition({45, 45, -120});
    Effects::AddFuseSparks(fuse, 5);
    SaveMoments(gallery, driver, "small", {5, 12, 30});

    Node &rocket = Node::Create("Rocket"), &bomb = Node::Create("Bomb");
    Effects::AddExhaust(rocket, 2.5f);
    Effects::AddTrail(bomb, BombType::gen, 2.5f);
    // A step follows each small move, so the trails are laid along the way and not in one jump.
    // The bomb's extra height, 80 * t * (1 - t), is zero at both ends and peaks at 20 halfway.
    for (float t = 0; t < 1; t += 0.025f) {
        rocket.SetPosition(Lerp<Vector3>({30, 40, -170}, {-20, 70, -36}, t));
        bomb.SetPosition(Lerp<Vector3>({75, 50, -170}, {25, 40, -36}, t) + Axis::up * 80.0f * t * (1 - t));
        driver.Step();
    }
    gallery.Save("effect-trails");
});

}  // namespace
