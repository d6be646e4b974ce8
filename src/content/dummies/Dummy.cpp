/*
 * Builds a jointed figure entirely in code. The size constants feed both the meshes and the joint
 * positions, and each mesh's bounds then give its limb's collider, so a change of size carries
 * through. Limbs form a tree below the ragdoll node, with the torso as its root and a physics
 * joint from each limb to the one it hangs from. The dummy's own node holds a second, upright body
 * with a capsule for the whole figure. `AddDummy` ties these together and passes the limb table to
 * `DummyActor`, which poses it.
 */
#include "content/dummies/Dummy.h"

#include "content/dummies/DummyActor.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/DamagableHuman.h"
#include "gameplay/destruction/RootRagdoll.h"
#include "gameplay/level/Layers.h"

namespace {

constexpr Color wood = Color::Hex(0xF7C982), jointWood = Color::Hex(0xD99A55), shoe = Color::Hex(0x7A4A32);
constexpr Color ink = Color::Hex(0x23204A), red = Color::Hex(0xF0413F), blush = Color::Hex(0xFF9C86), white;
constexpr Color shirts[] = {Color::Hex(0x2F8BF0), Color::Hex(0x43BE35), Color::Hex(0x8F52F0), Color::Hex(0xFF8A2E)};

constexpr float legLength = 6.5f, armLength = 3.1f;
constexpr Vector3 torsoSize{5.6f, 6.4f, 3.4f}, headSize{5.6f, 5.2f, 4.8f};
constexpr float neckLength = 0.5f;
// 6.5 + 6.4 + 0.5 + 5.2 = 18.6. The standing capsule and the speech above the head are placed by
// it.
constexpr float height = legLength + torsoSize.y + neckLength + headSize.y;
constexpr float standingMass = 900;  ///< Like a block's, so that the same blasts move both.

/// A flat oval that looks along -z from `center`, or along +z if it is turned by 180 degrees.
void Spot(MeshBuilder& mesh, Color color, Vector3 center, Vector2 radii, float turn = 0) {
    // A unit disc 0.05 thick, tipped from facing up to facing -z. Its x and z scales become the
    // oval's two radii. The last `At({})` resets the transform, without which the next shape would
    // be tipped and stretched as well.
    mesh.Paint(color).At(center, {-90, turn, 0}, {radii.x, 1, radii.y}).Cylinder({}, 1, 0.05f, 12).At({});
}

// The origin is at the hips, in the middle of the underside. Each limb's mesh has its origin at
// its joint, so that turning the node bends the figure there.
MeshPtr TorsoMesh(Color shirt) {
    MeshBuilder mesh;
    mesh.Paint(shirt).RoundedBox({0, torsoSize.y / 2, 0}, torsoSize, 0.7f);
    // The neck is 0.4 longer than the gap it bridges and ends inside the head, so no hole opens
    // when the head tilts.
    mesh.Paint(jointWood).Cylinder({0, torsoSize.y, 0}, 1, neckLength + 0.4f, 8);
    for (float side : {-1.f, 1.f}) {
        float depth = torsoSize.z / 2;
        for (const auto& [color, radius] : {std::pair{white, 2.05f}, {red, 1.45f}, {white, 0.9f}, {red, 0.45f}}) {
            Spot(mesh, color, {0, torsoSize.y * 0.53f, side * depth}, Vector2{radius}, side > 0 ? 180 : 0);
            // Each smaller circle starts where the 0.05 of the last one ends. At equal depth they
            // would flicker through each other.
            depth += 0.05f;
        }
    }
    return mesh.Build();
}

MeshPtr HeadMesh() {
    MeshBuilder mesh;
    const float face = -headSize.z / 2;
    mesh.Paint(wood).RoundedBox({0, headSize.y / 2, 0}, headSize, 0.9f);
    for (float side : {-1.f, 1.f}) {
        Spot(mesh, white, {side * 1.1f, 3.25f, face}, {0.85f, 1});
        // The eye's layers step towards -z by 0.05 each, white, ink and then glint, so that they
        // cover each other in that order.
        Spot(mesh, ink, {side * 1.0f, 3.2f, face - 0.05f}, {0.48f, 0.6f});
        // The shift of -0.16 is not mirrored by `side`, so both eyes seem lit from the same
        // direction.
        Spot(mesh, white, {side * 1.0f - 0.16f, 3.45f, face - 0.1f}, Vector2{0.16f});
        Spot(mesh, blush, {side * 1.6f, 1.8f, face}, {0.45f, 0.3f});
        mesh.Paint(jointWood).Rod({side * 2.6f, 2.6f, 0}, {side * 3.15f, 2.6f, 0}, 0.8f, 8);
    }
    Spot(mesh, ink, {0, 1.5f, face}, {0.7f, 0.55f});
    Spot(mesh, red, {0, 1.25f, face - 0.05f}, {0.42f, 0.24f});
    return mesh.Build();
}

MeshPtr ArmMesh(Color shirt) {
    MeshBuilder mesh;
    mesh.Smooth().Paint(shirt).Capsule({}, {0, -0.8f, 0}, 1.05f, 8);
    // The rod ends at -armLength, exactly where `AddLimbs` hangs the forearm. The forearm's ball
    // of radius 0.8 covers the seam, as the rod is 0.7 thick.
    return mesh.Paint(wood).Rod({}, {0, -armLength, 0}, 0.7f, 8).Build();
}

MeshPtr ForearmMesh() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(jointWood).Sphere({}, 0.8f, 8);
    return mesh.Paint(wood).Rod({}, {0, -armLength, 0}, 0.66f, 8).Sphere({0, -armLength, 0}, 1.05f, 8).Build();
}

MeshPtr LegMesh() {
    MeshBuilder mesh;
    mesh.Smooth().Paint(wood).Rod({0, 0.5f, 0}, {0, 1 - legLength, 0}, 0.85f, 8);
    mesh.Paint(jointWood).Sphere({0, -legLength * 0.42f, 0}, 1, 8);
    // The shoe is 1.4 high around y = 0.7 - 6.5 = -5.8, so its sole lies at -6.5. With the hips at
    // `legLength`, that is the ground.
    return mesh.Paint(shoe).RoundedBox({0, 0.7f - legLength, -0.5f}, {2.3f, 1.4f, 3.4f}, 0.5f).Build();
}

// The torso's plan leaves out `swing` and `twist`, which are then 0, as it hangs from no other
// limb.
struct LimbPlan {
    const char* name;
    Vector3 joint;  ///< In the space of the limb that it hangs from.
    float mass;
    float swing, twist;  ///< Degrees.
};

/// Its collider is the box around its mesh, a little slimmer so that neighbouring limbs do not catch.
Node& AddLimb(Node& parent, const LimbPlan& plan, const MeshPtr& mesh) {
    Node& limb = parent.AddChild(plan.name);
    limb.SetLayer(Layers::ragdoll);
    limb.SetLocalPosition(plan.joint);
    limb.Add<MeshRenderer>(mesh);
    // Kinematic, so that the limbs hold the pose they are given instead of falling.
    limb.Add<RigidBody>(
        RigidBody::Settings{.mass = plan.mass, .linearDamping = 0.25f, .angularDamping = 1.5f, .kinematic = true});
    limb.Add<BoxCollider>(mesh->bounds().size() * 0.88f, mesh->bounds().center());
    // A parent without a rigid body gives no joint. Limbs must be added from the torso outwards,
    // so that each finds the body above it.
    if (RigidBody* above = parent.Get<RigidBody>()) limb.Add<Joint>(*above, plan.swing, plan.twist);
    return limb;
}

DummyActor::Limbs AddLimbs(Node& root, Color shirt) {
    using enum DummyActor::Limb;
    DummyActor::Limbs limbs;
    Node& trunk = *(limbs[torso] = &AddLimb(root, {"Torso", {0, legLength, 0}, 700}, TorsoMesh(shirt)));
    limbs[head] = &AddLimb(trunk, {"Head", {0, torsoSize.y + neckLength, 0}, 400, 35, 50}, HeadMesh());
    // These meshes are symmetrical in x, so one of each serves both sides.
    const MeshPtr arm = ArmMesh(shirt), forearm = ForearmMesh(), leg = LegMesh();
    for (bool left : {true, false}) {
        const float side = left ? 1 : -1;
        const Vector3 shoulder{side * (torsoSize.x / 2 + 0.6f), torsoSize.y - 1.1f, 0};
        Node& upper = *(limbs[left ? leftArm : rightArm] = &AddLimb(trunk, {"Arm", shoulder, 250, 150, 60}, arm));
        limbs[left ? leftForearm : rightForearm] =
            &AddLimb(upper, {"Forearm", {0, -armLength, 0}, 250, 105, 30}, forearm);
        limbs[left ? leftLeg : rightLeg] = &AddLimb(trunk, {"Leg", {side * 1.45f, 0, 0}, 350, 70, 25}, leg);
    }
    return limbs;
}

ParticleSettings Stars() {
    return {.maxParticles = 8,
            .looping = true,
            .worldSpace = false,
            .rate = 5,
            .shape = ParticleSettings::Shape::circle,
            .radius = 3.8f,
            .lifetime = 1.2f,
            .size = {2.6f, 3.4f},
            .spin = {-180, 180},
            .colors = {Color::Hex(0xFFDD4A), Color::Hex(0xFFC12E)},
            .sizeOverLife = {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}},
            .sprite = ParticleSprite::star};
}

}  // namespace

Node& AddDummy(Node& parent, Vector3 position, float yawDegrees, int variant) {
    const BuildScope scope;
    Node& dummy = parent.AddChild("Dummy");
    dummy.SetLayer(Layers::dummy);
    dummy.SetLocalPosition(position);
    dummy.SetLocalRotation(AngleAxis(yawDegrees, Axis::up));
    dummy.Add<RigidBody>(RigidBody::Settings{
        .mass = standingMass, .linearDamping = 0.25f, .kinematic = true, .freezeRotation = true, .friction = 1});
    // A radius of 2.8 and a height of 18.6, centred at 9.3, put the capsule's lower end on the
    // node's origin, where the soles are.
    dummy.Add<CapsuleCollider>(torsoSize.x / 2, height, Axis::up * (height / 2));

    Node& ragdoll = dummy.AddChild("Ragdoll");
    ragdoll.Add<RootRagdoll>();
    // The remainder keeps any `variant` in range: 5 picks shirt 1. A negative one wraps around as
    // unsigned first, so -1 picks shirt 3.
    const DummyActor::Limbs limbs = AddLimbs(ragdoll, shirts[size_t(variant) % std::size(shirts)]);
    limbs[DummyActor::head]->AddChild("Stars").Add<ParticleSystem>(Stars());

    Node& speech = dummy.AddChild("Speech");
    speech.SetLocalPosition(Axis::up * (height + 6));
    // Derived from the position, so that a level looks the same each time while its dummies
    // differ: x = 10 and z = 20 give 3.7 + 4.6 = 8.3. It must not be negative, because
    // `DummyActor` also counts its lines from it.
    const float phase = std::abs(position.x * 0.37f + position.z * 0.23f);
    Animator& animator = dummy.Add<Animator>();
    // The animator and the limbs must exist by now, since the constructor adds states to the one
    // and reads the positions of the others.
    dummy.Add<DummyActor>(animator, limbs, speech.Add<WorldText>(), phase);
    dummy.Add<DamagableHuman>();
    return dummy;
}
