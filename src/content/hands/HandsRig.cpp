/*
 * Puts together both gloves, their props and the animators that drive them. Build hangs the
 * detonator, guns and finish button on the left grip and the bombs on the right, so each prop
 * moves with its hand. Animate turns every clip into an animator state: it blends the clip's pose
 * with the one the hand had on entry, poses the glove, and then tells the follower. Markers hold
 * places that must not move with the animated hands.
 */
#include "content/hands/HandsRig.h"

#include "content/bombs/BombModels.h"
#include "content/hands/HandClips.h"
#include "content/hands/HandProps.h"
#include "content/hands/Helicopter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Easing.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/bombs/BombVisual.h"
#include "gameplay/level/Layers.h"

namespace {

/// Told the clip and its time after the glove has been posed.
using Follower = std::function<void(std::string_view clip, float seconds)>;

Animator& Animate(Glove& glove, Glove::Side side, const Follower& follow) {
    auto& animator = glove.node().Add<Animator>();
    // Shared by all states of this hand. Entering a state stores the pose shown at that moment, so
    // a clip that is cut short fades on from wherever the hand was.
    const auto from = std::make_shared<HandPose>();
    for (const HandClip& clip : HandClipsFor(side)) {
        // The clip and the follower are copied, because the list of clips is gone once the loop
        // ends.
        const auto pose = [&glove, &animator, from, clip, follow](float seconds) {
            // A held pose overshoots a little as it arrives.
            const float blend = clip.loop ? Ease::OutBack(animator.blend()) : Ease::InOut(animator.blend());
            // A blend of 0 keeps the stored pose and 1 gives the clip's. The overshoot hands Mixed
            // a share slightly above 1.
            glove.SetPose(from->Mixed(clip.At(seconds), blend));
            // The glove must stay visible for the 0.4 seconds in which it sinks away.
            glove.SetVisible(clip.name != HandStates::hidden || seconds < clip.duration());
            if (follow) follow(clip.name, seconds);
        };
        const std::string name(clip.name);
        animator.AddState({.name = name,
                           .duration = clip.duration(),
                           .pose = pose,
                           .loop = clip.loop,
                           .next = std::string(clip.next),
                           .fade = clip.fade,
                           .onEnter = [&glove, from] { *from = glove.pose(); }});
        animator.AddTrigger(name, name);
    }
    return animator;
}

// Props are kept out of `rends`, which takes just the gloves' skinned parts.
MeshRenderer& AddProp(Node& parent, std::string name, MeshPtr mesh) {
    return parent.AddChild(std::move(name))
        .Add<MeshRenderer>(std::move(mesh), MakeMaterial({.shading = Shading::glossy}));
}

/// A node that keeps the place of a grip in `pose`, whatever the shape of the window.
class Marker : public Component {
public:
    Marker(Glove::Side side, const HandPose& pose) : side(side), pose(pose) {}

private:
    // Worked out anew each frame, since the aspect and the field of view can change. Place does
    // not read the shape, so a pose without one will do.
    void OnFrame() override { Glove::Place(node(), side, pose); }

    Glove::Side side;
    HandPose pose;
};

void FitIntoGrip(Node& bomb, BombType type) {
    // Brings a model of radius 1 to the size of the ball that `cradle` is drawn around. The barrel
    // replaces this below.
    bomb.SetLocalScale(HandShape::ballRadius);
    if (type == BombType::barrel) {
        // The right grip stands at x 1.75 for a barrel, so -1.75 puts it in the middle.
        bomb.SetLocalPosition({-1.75f, 0.2f, 0.3f});  // Between both hands.
        bomb.SetLocalRotation(Euler({-14, 0, 0}));
        bomb.SetLocalScale(1.55f);
    } else if (type == BombType::rocket) {
        bomb.SetLocalPosition({0, 0.7f, 0});
        bomb.SetLocalRotation(Euler({-66, -25, 0}));
    } else {
        bomb.SetLocalRotation(Euler({6, 16, 0}));  // Its face looks out between the thumb and the fingers.
    }
}

void AddBombs(HandsRig& rig, Node& root, Node& grip) {
    for (BombType type : enumValues<BombType>) {
        MeshRenderer& bomb = BombModels::Add(grip.AddChild(std::string(EnumName(type))), type);
        FitIntoGrip(bomb.node(), type);
        bomb.node().Add<BombVisual>(bomb);
        rig.rend_bombs[int(type)] = bomb;
        // Hung on the root and not on the grip, so the origin stays put while the hand swings. The
        // right side is used for every type, which leaves the x of ThrowOriginPose unmirrored.
        rig.bombThrowTransforms[int(type)] =
            root.AddChild("ThrowOrigin").Add<Marker>(Glove::Side::right, ThrowOriginPose(type)).node();
    }
}

}  // namespace

HandsRig HandsRig::Build(Node& root) {
    BuildScope scope;
    HandsRig rig;
    Glove& left = Glove::Build(root, Glove::Side::left);
    Glove& right = Glove::Build(root, Glove::Side::right);
    for (const Glove* glove : {&left, &right})
        rig.rends.insert(rig.rends.end(), glove->skinned.begin(), glove->skinned.end());

    // A sibling of the root, so moving the root does not carry it along. The root therefore needs
    // a parent.
    rig.floatTransform = root.parent()->AddChild("HandsAnchor");
    rig.detonatorGrip = left.node();
    rig.detonatorRest = root.AddChild("DetonatorRest").Add<Marker>(Glove::Side::left, DetonatorRestPose()).node();
    rig.rend_detonator = AddProp(left.node(), "Detonator", HandProps::Detonator());
    rig.rend_detonator->node().SetLayer(Layers::detonator);
    rig.rend_detonator->node().Add<BoxCollider>(Vector3{2.8f, 4.8f, 1.6f}, Vector3{0, 0.3f, 0});  // With the fingers.
    rig.rend_cannon = AddProp(left.node(), "Cannon", HandProps::Cannon());
    // Not kept in the rig, because the follower below switches it by clip.
    MeshRenderer& launcher = AddProp(left.node(), "Launcher", HandProps::Launcher());
    AddBombs(rig, root, right.node());

    rig.finishButton = AddProp(left.node(), "FinishButton", HandProps::FinishBase()).node();
    // The left grip stands at x -2.1 in the finish clips, so 2.1 brings the button to the middle,
    // under the other hand's finger.
    rig.finishButton->SetLocalPosition({2.1f, 0.5f, 0.2f});
    rig.finishButton->SetLocalRotation(Euler({-24, 0, 0}));
    rig.finishButton->SetActive(false);
    // A child of the button, so it is shown and hidden with it yet can sink on its own.
    Node& dome = AddProp(*rig.finishButton, "Dome", HandProps::FinishDome()).node();
    rig.obj_helicopter = BuildHelicopter(root);

    // The follower outlives this function, so what it refers to are the renderer and node in the
    // scene, which must last as long as the animator.
    rig.detonatorHand = Animate(left, Glove::Side::left, [&launcher, &dome](std::string_view clip, float seconds) {
        launcher.SetEnabled(clip.starts_with("rocket"));
        // The 0.08 matches the key at which the finger lands in `finish_it_press`; change them
        // together. Any other clip puts the dome back to 0.
        dome.SetLocalPosition({0, clip == HandStates::finish_it_press ? -0.5f * Ease::In(seconds / 0.08f) : 0, 0});
    });
    // An empty follower is skipped by the check in Animate.
    rig.throwingHand = Animate(right, Glove::Side::right, {});
    // Comes after all props and models are added, because it has to reach everything below the
    // root.
    Drawable::SetLayerBelow(root, RenderLayer::hands);
    return rig;
}
