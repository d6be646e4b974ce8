/*
 * Assembles a glove from palm, sleeve and fingers and keeps it in step with a pose. SetPose
 * reshapes the parts through Bend when the grip differs, then has Place set the node in front of
 * its camera. Shapes and poses are given for the right hand, and the left is got by multiplying
 * with the vector from MirrorOf.
 */
#include "content/hands/Glove.h"

#include "content/hands/GloveMeshes.h"
#include "content/hands/HandSkins.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

Vector3 MirrorOf(Glove::Side side) {
    return {side == Glove::Side::left ? -1 : 1, 1, 1};
}

}  // namespace

Glove& Glove::Build(Node& parent, Side side) {
    Glove& glove = parent.AddChild(side == Side::left ? "Left" : "Right").Add<Glove>(side);
    // Props hang on the grip node beside this child, so hiding the body leaves them alone.
    glove.body = glove.node().AddChild("Glove");
    const MaterialPtr skin = HandSkin(0);
    const auto part = [&](const char* name, const MeshPtr& mesh) -> MeshRenderer& {
        return *glove.skinned.emplace_back(glove.body->AddChild(name).Add<MeshRenderer>(mesh, skin));
    };
    glove.palm = part("Palm", GloveMeshes::Palm()).node();
    glove.sleeve = part("Sleeve", GloveMeshes::Sleeve()).node();
    glove.fingerMesh = GloveMeshes::Fingers();
    glove.fingers = part("Fingers", glove.fingerMesh);
    return glove;
}

void Glove::Place(Node& node, Side side, const HandPose& pose) {
    // Standing as far off as the lens asks keeps the hands' size the same share of the screen's height.
    const Camera* camera = node.GetInParent<Camera>();
    // The node needs a camera above it. With a field of view of 90 degrees the distance is 10 /
    // tan(45) = 10.
    const float distance = HandPose::halfHeight / std::tan(glm::radians(camera->fieldOfView / 2));
    // Zero at 9:16 and at most 11.5 - 5.625 = 5.875, reached at an aspect of 1.15. A narrower
    // screen makes it negative and draws the hands in.
    const float extraWidth = HandPose::halfHeight * std::min(Platform::Instance->aspect(), 1.15f) - HandPose::halfWidth;
    const Vector3 mirror = MirrorOf(side);
    const Vector3 position = (pose.position + Vector3{extraWidth * pose.spread, 0, distance}) * mirror;
    node.SetLocalPosition(position);
    // Mirroring across x keeps turns about x and reverses those about y and z. With a spread of 0
    // the sideways offset does not turn the hand.
    node.SetLocalRotation(LookRotation(position * Vector3{pose.spread, 1, 1}) *
                          Euler(pose.degrees * Vector3{1, mirror.x, mirror.x}));
}

void Glove::SetVisible(bool visible) {
    body->SetActive(visible);
}

void Glove::SetPose(const HandPose& pose) {
    // Compared before `current` is overwritten, so a pose that only moves the hand leaves the
    // meshes as they are.
    if (pose.shape != current.shape) Bend(pose.shape);
    current = pose;
    Place(node(), side, pose);
}

void Glove::Bend(const HandShape& shape) {
    const Vector3 mirror = MirrorOf(side);

    // Both point away from the wrist and keep their flat side to the eye.
    const Vector3 length = Normalized(shape.palm - shape.wrist) * mirror;
    palm->SetLocalPosition(shape.palm * mirror);
    // Taking out the part of forward that runs along `length` leaves a direction square to it: (0,
    // 0.6, 0.8) gives (0, -0.48, 0.36).
    palm->SetLocalRotation(LookRotation(Axis::forward - length * length.z, length));
    const Vector3 arm = Normalized(shape.wrist - shape.elbow) * mirror;
    sleeve->SetLocalPosition(shape.wrist * mirror);
    sleeve->SetLocalRotation(LookRotation(Axis::forward - arm * arm.z, arm));
    GloveMeshes::BendFingers(*fingerMesh, shape, mirror);
    fingers->OnMoved();
}
