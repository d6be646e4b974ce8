/*
 * Generates three meshes, hangs them under one new node and starts a looping animation on it.
 * Building fixes only the rotor's position; the cockpit's place, the canopy's width and the
 * rotor's turn are set by the pose function whenever the animator calls it.
 */
#include "content/hands/Helicopter.h"

#include "content/hands/Glove.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr Color hull = Color::Hex(0xF2504A), navy = Color::Hex(0x3B3B78), cream = Color::Hex(0xFFF4DC);

/// An oval frame that touches the edges of a 9:16 screen.
MeshPtr Canopy() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(hull);
    for (float side : {-1.0f, 1.0f}) {
        // Cubing keeps the sides nearly straight around the middle: they lie 7.1 out at height 0,
        // about 6.8 halfway up and 4.8 at the ends.
        const auto point = [side](int step) {
            const float height = float(step) / 8;
            return Vector3{side * (7.1f - 2.3f * std::pow(std::abs(height), 3.0f)), 12.6f * height, 0};
        };
        for (int step = -8; step < 8; ++step) mesh.Capsule(point(step), point(step + 1), 0.55f);
    }
    mesh.At({0, 14.4f, 0}, {}, {9, 3, 1}).Sphere({}, 1, 28);
    mesh.At({0, -12.2f, 0.6f}, {}, {10, 5, 1}).Sphere({}, 1, 28);
    return mesh.Paint(navy).At({0, -12.3f, 0}, {}, {8.6f, 4.5f, 1}).Sphere({}, 1, 28).Build();
}

MeshPtr Dials() {
    MeshBuilder mesh;
    mesh.Smooth();
    for (int i = -1; i <= 1; ++i) {
        mesh.At({1.5f * float(i), -8.75f, -1}, {-90, 0, 0}).Paint(Color::Hex(0xFFC12E)).Torus({}, 0.55f, 0.1f);
        // The needle's tip moves with `i`, to -0.1, 0.1 and 0.3, so the three dials show different
        // readings.
        mesh.Paint(cream)
            .Cylinder({}, 0.55f, 0.04f, 16)
            .Paint(hull)
            .Capsule({0, 0.1f, 0}, {0.1f + 0.2f * float(i), 0.1f, 0.3f}, 0.05f, 6);
    }
    return mesh.Build();
}

MeshPtr Rotor() {
    return MeshBuilder().Paint(navy).Box({}, {70, 0.1f, 2.2f}).Box({}, {2.2f, 0.1f, 70}).Build();
}

}  // namespace

Node& BuildHelicopter(Node& parent) {
    constexpr float secondsPerTurn = 0.7f, behindHands = 3.5f;
    Node& cockpit = parent.AddChild("Helicopter");
    const MaterialPtr paint = MakeMaterial({.shading = Shading::glossy});
    Node& canopy = cockpit.AddChild("Canopy").Add<MeshRenderer>(Canopy(), paint).node();
    cockpit.AddChild("Dials").Add<MeshRenderer>(Dials(), paint);
    Node& rotor = cockpit.AddChild("Rotor").Add<MeshRenderer>(Rotor(), MakeMaterial({.tint = {1, 1, 1, 0.4f}})).node();
    rotor.SetLocalPosition({0, 16, -15});

    // The captured references name scene nodes, not locals, so the pose can still use them after
    // this function has returned.
    const auto pose = [&cockpit, &canopy, &rotor](float seconds) {
        Glove::Place(cockpit, Glove::Side::right, {.position = {0, 0, behindHands}, .spread = 0});
        // Only the width follows the screen, and being worked out in the pose it keeps up with a
        // changing aspect.
        canopy.SetLocalScale({Platform::Instance->aspect() * HandPose::halfHeight / HandPose::halfWidth, 1, 1});
        // The state lasts exactly one turn, so the loop joins 360 degrees to 0 without a jump.
        rotor.SetLocalRotation(AngleAxis(360 * seconds / secondsPerTurn, Axis::up));
    };
    cockpit.Add<Animator>()
        .AddState({.name = "fly", .duration = secondsPerTurn, .pose = pose, .loop = true})
        .Play("fly");
    return cockpit;
}
