/*
 * Models the props out of simple solids, painted as they are added. Builder calls run in order: a
 * paint or a frame set with At holds for the shapes after it, so moving a line can recolour or
 * misplace later parts. Positions are tuned to the grips in HandShape and to the offsets in
 * HandsRig.
 */
#include "content/hands/HandProps.h"

#include "engine/render/MeshBuilder.h"

namespace {

constexpr Color navy = Color::Hex(0x45458C), ink = Color::Hex(0x23204A), steel = Color::Hex(0xD5DDF0);
constexpr Color red = Color::Hex(0xFF5148), gold = Color::Hex(0xFFC12E), cream = Color::Hex(0xFFF4DC);
constexpr Color wood = Color::Hex(0xB56E40);

/// A handle, with what follows lying along z above it.
MeshBuilder Gun(Color grip) {
    MeshBuilder gun;
    gun.Smooth().Paint(grip).RoundedBox({0, -0.4f, 0}, {1.2f, 2.8f, 0.9f}, 0.4f);
    // Turns y into z and -z into up for what the caller adds, so barrels are written along y and
    // things on top have a negative z.
    gun.At({0, 1.7f, 0}, {90, 0, 0});
    return gun;
}

}  // namespace

MeshPtr HandProps::Detonator() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(navy).RoundedBox({0, 0.15f, 0}, {1.65f, 3.7f, 0.85f}, 0.32f);
    // Negative z faces the eye, so the panel and then its bars step forward from the body instead
    // of being buried in it.
    mesh.Paint(Color::Hex(0xA8F8C0)).RoundedBox({0, 1.4f, -0.38f}, {1.2f, 0.66f, 0.2f}, 0.1f);
    mesh.Paint(Color::Hex(0x27A85E));
    for (float x : {-0.33f, 0.0f, 0.33f}) mesh.RoundedBox({x, 1.4f, -0.46f}, {0.22f, 0.4f, 0.1f}, 0.05f);
    mesh.Paint(steel).Cylinder({0.45f, 1.95f, 0}, 0.2f, 0.25f).Rod({0.45f, 2, 0}, {0.45f, 3.5f, 0}, 0.07f, 8);
    mesh.Paint(red).Sphere({0.45f, 3.55f, 0}, 0.22f);
    // Y now points at the eye, which is why the button comes last. The thumb of `handlePressed`
    // ends at (0.2, 0.42), within the button's radius of 0.41 around (0, 0.52).
    mesh.At({0, 0.52f, -0.4f}, {-90, 0, 0}).Paint(steel).Cylinder({}, 0.52f, 0.1f, 20);
    return mesh.Paint(red).Lathe({}, {{0.41f, 0}, {0.41f, 0.17f}, {0.3f, 0.27f}, {0, 0.31f}}, 20).Build();
}

MeshPtr HandProps::Cannon() {
    MeshBuilder mesh = Gun(wood);
    // Pairs of radius and height. The radius of 0 closes the back, while the front stays open.
    mesh.Paint(navy).Lathe({}, {{0, -1.75f}, {0.6f, -1.6f}, {1, -1.2f}, {1.15f, -0.6f}, {1.05f, 0.8f}, {0.88f, 2.6f}},
                           20);
    mesh.Paint(gold)
        .Sphere({0, -1.9f, 0}, 0.34f)
        .Torus({0, -0.45f, 0}, 1.12f, 0.15f, 20)
        .Torus({0, 1.2f, 0}, 1, 0.12f, 20);
    // The dark disc fills the open front and reads as a bore. Its radius of 0.8 exceeds the ring's
    // inner 0.92 - 0.27 = 0.65, so its edge is hidden.
    mesh.Torus({0, 2.7f, 0}, 0.92f, 0.27f, 20).Paint(ink).Cylinder({0, 2.6f, 0}, 0.8f, 0.1f, 20);
    return mesh.Paint(cream).Capsule({0, -0.95f, -1}, {0, -1.15f, -1.55f}, 0.09f, 8).Build();
}

MeshPtr HandProps::Launcher() {
    MeshBuilder mesh = Gun(navy);
    mesh.Paint(Color::Hex(0x22B5AE)).Cylinder({0, -1.6f, 0}, 0.8f, 4.4f, 20);
    // Slightly wider than the tube's 0.8, so that the bands do not share its surface.
    mesh.Paint(cream).Cylinder({0, 0.5f, 0}, 0.83f, 0.35f, 20).Cylinder({0, 1.15f, 0}, 0.83f, 0.35f, 20);
    mesh.Paint(Color::Hex(0xFF8A2E)).Cone({0, 2.2f, 0}, 0.85f, 0.9f, 20, 1.1f).Cone({0, -2.1f, 0}, 1, 0.7f, 20, 0.85f);
    mesh.Paint(ink).Cylinder({0, -2.13f, 0}, 0.75f, 0.1f, 20);
    // Stands above the tube: its lowest point is 1.25 - 0.36 - 0.07 = 0.82 from the axis, just
    // clear of 0.8.
    return mesh.Paint(steel).Torus({0, 1.9f, -1.25f}, 0.36f, 0.07f).Build();
}

MeshPtr HandProps::FinishBase() {
    MeshBuilder mesh;
    mesh.Paint({gold, Pattern::hazard}).Cylinder({0, -1.3f, 0}, 1.95f, 1.1f, 24);
    mesh.Smooth().Paint(navy).Torus({0, -1.3f, 0}, 1.85f, 0.22f, 24).Torus({0, -0.2f, 0}, 1.85f, 0.22f, 24);
    return mesh.Cylinder({0, -0.2f, 0}, 1.85f, 0.15f, 24).Paint(steel).Torus({}, 1.42f, 0.17f, 24).Build();
}

MeshPtr HandProps::FinishDome() {
    // The rim begins at -0.2, below the steel ring, so no gap opens around it as it sinks.
    return MeshBuilder()
        .Smooth()
        .Paint(red)
        .Lathe({}, {{1.3f, -0.2f}, {1.32f, 0.4f}, {1.18f, 0.72f}, {0.85f, 0.95f}, {0.45f, 1.06f}, {0, 1.1f}}, 28)
        .Build();
}
