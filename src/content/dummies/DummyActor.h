#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>

class Animator;
class WorldText;

/// A dummy's gestures, and the words that go with them. It fills the animator on its node.
class DummyActor : public Component {
public:
    enum Limb { torso, head, leftArm, leftForearm, rightArm, rightForearm, leftLeg, rightLeg, limbCount };
    using Limbs = std::array<Node*, limbCount>;

    /// Each limb's turn from standing straight, in degrees, and how far the figure is off the ground.
    struct Pose {
        std::array<Vector3, limbCount> turns;
        float hop = 0;
    };

    /// `phase`, in seconds, keeps several dummies out of step.
    DummyActor(Animator& animator, const Limbs& limbs, WorldText& speech, float phase);

private:
    void OnCreated() override { SetEnabled(false); }
    /// Runs only while it speaks.
    void OnLateFrame() override;
    void OnDisabled() override;
    void Show(const Pose& pose);
    void Say(int gesture);

    Animator& animator;
    Limbs limbs;
    std::array<Vector3, limbCount> joints;
    WorldText& speech;
    Pose shown, fadeFrom;
    int linesSaid;
};
