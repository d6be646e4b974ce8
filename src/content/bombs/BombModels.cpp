/*
 * Models the bombs, the splat and the cluster's parts from simple solids. A builder function
 * paints and places shapes on one MeshBuilder, and the fused kinds end in WithFuse, which adds the
 * cap and cord and builds the mesh. The finished meshes are static, made on first use and shared
 * by all later callers. Add joins a mesh to its material and places sparks where the cord ends.
 */
#include "content/bombs/BombModels.h"

#include "content/bombs/BombLooks.h"
#include "content/effects/Effects.h"
#include "engine/core/Enum.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

/// A colour that no look changes.
Surface Fixed(uint32_t rgb) {
    return {.color = Color::Hex(rgb), .tinted = false};
}

// These two are not made by Fixed, so they follow the colour of the chosen look, darkShell as a
// darker shade of it.
const Surface shell{}, darkShell{Color{0.72f, 0.66f, 0.8f}};
const Surface steel = Fixed(0xD5DAEA), cord = Fixed(0xF5D9A0), gold = Fixed(0xFFC22E), ink = Fixed(0x23204A),
              white = Fixed(0xFAFAFF), red = Fixed(0xFF665F), violet = Fixed(0x9A5CF0), goo = Fixed(0x7FDC44),
              pane = Fixed(0x4FB6F0);

constexpr int ballSides = 18;
// Shared by the cord in WithFuse and the sparks in Add. Moving the tip in one place keeps the two
// together.
const Vector3 fuseTip{0.42f, 1.66f, 0};
const Vector3 facingFront{-90, 0, 0};  ///< Turns what stands along y towards -z.

/// The point `radius` from the origin, `degrees` round the upright, at `height`.
Vector3 Around(float degrees, float radius, float height) {
    // 0 degrees lies towards +z, which is the back, as the front of a bomb is -z.
    return AngleAxis(degrees, Axis::up) * Vector3{0, height, radius};
}

MeshBuilder Ball() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(shell).Sphere({}, 1, ballSides);
    return mesh;
}

MeshPtr WithFuse(MeshBuilder& mesh, Surface cap) {
    const Vector3 bend{0.1f, 1.52f, 0};
    // Callers leave their last transform set, so `At({})` clears it first. The cap starts at 0.86,
    // inside the unit ball, and ends at 0.86 + 0.36 = 1.22, which covers the start of the cord at
    // 1.2.
    mesh.At({}).Smooth().Paint(cap).Lathe({0, 0.86f, 0}, {{0.3f, 0}, {0.3f, 0.28f}, {0.22f, 0.36f}}, 10);
    return mesh.Paint(cord).Capsule({0, 1.2f, 0}, bend, 0.075f, 6).Capsule(bend, fuseTip, 0.075f, 6).Build();
}

MeshPtr Sticky() {
    MeshBuilder mesh = Ball();
    // At height -0.28 the goo is 1.04 wide where the ball is 0.96, so it lies over the shell. Its
    // last ring, 0.96 at -0.16, is inside the ball's 0.99 and hides the edge.
    mesh.Paint(goo).Lathe({}, {{0, -1.08f}, {0.5f, -0.96f}, {0.86f, -0.66f}, {1.04f, -0.28f}, {0.96f, -0.16f}}, 14);
    for (int i = 0; i < 7; ++i) {
        const float angle = float(i) * 360 / 7;
        mesh.At(Around(angle, 0.76f, -0.2f), {0, angle, 0}, {1.25f, i % 2 ? 0.9f : 1.15f, 0.95f}).Sphere({}, 0.33f, 8);
        // Drips hang at the even steps 0, 2, 4 and 6, and reach down to -1.08, -1.14, -1.2 and
        // -1.26.
        if (i % 2) continue;
        mesh.At({}).Capsule(Around(angle, 0.62f, -0.7f), Around(angle, 0.62f, -1.08f - 0.03f * float(i)), 0.15f, 6);
    }
    return WithFuse(mesh, steel);
}

MeshPtr Timed() {
    MeshBuilder mesh = Ball();
    for (float side : {0.f, 180.f}) {
        mesh.At({}, facingFront + Vector3{0, side, 0}).Smooth().Paint(steel).Torus({0, 0.92f, 0}, 0.6f, 0.07f, 16, 5);
        // The dial ends 0.7 + 0.31 = 1.01 from the centre. The red sector is placed at 1.01 and
        // the hands at 1.04, so each layer shows in front of the one below.
        mesh.Smooth(false).Paint(white).Cylinder({0, 0.7f, 0}, 0.6f, 0.31f, 16);
        mesh.At({}, {0, side, 0}).Paint(red);
        mesh.Prism({0, 0, -1.01f}, {{0, 0}, {0, 0.5f}, {0.25f, 0.43f}, {0.43f, 0.25f}, {0.5f, 0}, {0.46f, -0.19f}},
                   0.03f);
        const Vector3 pivot{0, 0, -1.04f};
        mesh.Paint(ink).Capsule(pivot, pivot + Vector3{0, 0.42f, 0}, 0.05f, 5);
        mesh.Capsule(pivot, pivot + Vector3{0.3f, -0.12f, 0}, 0.05f, 5);
    }
    return WithFuse(mesh, steel);
}

MeshPtr Impact() {
    MeshBuilder mesh = Ball();
    // The spikes turn about z and stay in the upright plane, which leaves the front and back free
    // for the gold domes.
    for (int i = 0; i < 8; ++i) mesh.At({}, {0, 0, float(i) * 45}).Paint(steel).Cone({0, 0.92f, 0}, 0.24f, 0.5f, 8);
    for (float side : {0.f, 180.f}) {
        mesh.At({}, facingFront + Vector3{0, side, 0}).Paint(darkShell).Torus({0, 0.9f, 0}, 0.42f, 0.07f, 12, 5);
        mesh.Paint(gold).Sphere({0, 0.78f, 0}, 0.4f, 10);
    }
    return mesh.Build();
}

MeshPtr Cluster() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(shell);
    // The top ball reaches 0.5 + 0.6 = 1.1, close to the unit ball's 1, so the cap from WithFuse,
    // starting at 0.86, still sinks into it.
    for (Vector3 at : {Vector3{0, 0.5f, 0}, {-0.56f, -0.42f, -0.1f}, {0.56f, -0.42f, -0.1f}, {0, -0.2f, 0.66f}}) {
        mesh.Sphere(at, 0.6f, 14);
    }
    mesh.Paint(gold).Sphere({0, -0.1f, -0.42f}, 0.29f, 10);
    return WithFuse(mesh, gold);
}

MeshPtr Rocket() {
    MeshBuilder mesh;
    // The profiles are drawn along y, and this turn lays them along +z, nose first. Neighbouring
    // pieces overlap, such as the body up to 0.75 and the nose from 0.72, so that no gap shows.
    mesh.Smooth().At({}, {90, 0, 0});
    mesh.Paint(white).Lathe({}, {{0.42f, -1.2f}, {0.58f, -0.6f}, {0.63f, 0}, {0.56f, 0.75f}}, 14);
    mesh.Paint(shell).Lathe({}, {{0.58f, 0.72f}, {0.45f, 1.15f}, {0.24f, 1.55f}, {0, 1.8f}}, 14);
    mesh.Paint(ink).Lathe({}, {{0.38f, -1.45f}, {0.28f, -1.18f}}, 10);
    mesh.At({})
        .Paint(steel)
        .Torus({0, 0.6f, 0.15f}, 0.26f, 0.06f, 10, 5)
        .Paint(pane)
        .Sphere({0, 0.46f, 0.15f}, 0.28f, 10);
    mesh.Smooth(false).Paint(shell);
    for (int i = 0; i < 4; ++i) {
        // The right-hand rotation applies first: it lays the fin along z, then the roll sets it at
        // 45, 135, 225 or 315 degrees.
        mesh.Placed(glm::mat4_cast(AngleAxis(45 + float(i) * 90, Axis::forward) * Euler({90, 0, 0})));
        mesh.Prism({}, {{0.4f, -1.1f}, {0.52f, -0.25f}, {1.05f, -0.9f}, {1.1f, -1.55f}}, 0.13f);
    }
    return mesh.Build();
}

MeshPtr Bonus() {
    MeshBuilder mesh = Ball();
    mesh.Smooth(false).Paint(violet);
    // A star of five kites that lie back along the ball from a raised middle.
    for (float side : {0.f, 180.f}) {
        for (int i = 0; i < 5; ++i) {
            const Vector3 middle{0, 0, -1.16f}, tip{0, 0.74f, -0.76f}, notch{0.2f, 0.28f, -0.97f};
            mesh.At({}, {0, side, float(i) * 72}).Polygon({middle, tip, notch});
            // The other half of the kite, mirrored in x. The corners are listed in the opposite
            // order, because mirroring alone would turn the face inwards.
            mesh.Polygon({middle, notch * Vector3{-1, 1, 1}, tip});
        }
    }
    return WithFuse(mesh, violet);
}

MeshPtr GasBarrel() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(shell).Lathe({}, {{0.76f, -1.15f}, {0.86f, -1.04f}, {0.88f, 0}, {0.86f, 1.04f}, {0.76f, 1.15f}},
                                     14);
    mesh.Paint(darkShell).Torus({0, -0.74f, 0}, 0.86f, 0.09f, 14, 5).Torus({0, 0.74f, 0}, 0.86f, 0.09f, 14, 5);
    mesh.Smooth(false).Paint(steel).Cylinder({0.35f, 1.15f, 0}, 0.17f, 0.1f, 6).Paint(gold);
    for (float side : {0.f, 180.f}) {
        mesh.At({}, {0, side, 0});
        mesh.Prism({0, 0, -0.84f}, {{-0.14f, -0.42f}, {-0.29f, -0.2f}, {0.05f, 0.5f}, {0.32f, -0.1f}, {0.18f, -0.42f}},
                   0.14f);
        // The flame's second tongue overlaps the first, so it is set 0.01 deeper to keep the two
        // faces from coinciding.
        mesh.Prism({0, 0, -0.83f}, {{-0.29f, -0.2f}, {-0.26f, 0.22f}, {0, -0.15f}}, 0.14f);
    }
    return mesh.Build();
}

// Must agree with the meshes that end in WithFuse, or sparks would float over a bomb without a
// cord.
bool HasFuse(BombType type) {
    return type != BombType::ball && type != BombType::rocket && type != BombType::barrel;
}

}  // namespace

MeshPtr BombModels::MeshOf(BombType type) {
    // Indexed by BombType, so the order must match the enum. The first call builds all the kinds,
    // whichever was asked for.
    static const std::array<MeshPtr, enumCount<BombType>> meshes{Sticky(), Timed(), Impact(),   Cluster(),
                                                                 Rocket(), Bonus(), GasBarrel()};
    return meshes.at(size_t(type));
}

MeshPtr BombModels::Splat() {
    static const MeshPtr mesh = [] {
        MeshBuilder splat;
        splat.Smooth().Paint(goo).At({0, 0.05f, 0}, {}, {1, 0.2f, 1}).Sphere({}, 1.35f, 10);
        // The drops keep the flattening set above. Steps of 53 degrees end at 318, which leaves a
        // gap of 42 before the first and makes the ring uneven.
        for (int i = 0; i < 7; ++i)
            splat.Sphere(Around(float(i) * 53, i % 2 ? 1.25f : 1.5f, 0), i % 2 ? 0.5f : 0.38f, 6);
        return splat.Build();
    }();
    return mesh;
}

MeshPtr BombModels::ClusterPart() {
    static const MeshPtr mesh =
        MeshBuilder().Smooth().Paint(shell).Sphere({}, 1, 10).Paint(gold).Torus({}, 0.96f, 0.14f, 10, 4).Build();
    return mesh;
}

MeshRenderer& BombModels::Add(Node& node, BombType type) {
    // Starts with look 0; the caller gets the renderer back and can give it another material.
    MeshRenderer& renderer = node.Add<MeshRenderer>(MeshOf(type), BombLooks::MaterialOf(type, 0));
    if (HasFuse(type)) {
        Node& tip = node.AddChild("Fuse");
        tip.SetLocalPosition(fuseTip);
        Effects::AddFuseSparks(tip, 1);
    }
    return renderer;
}
