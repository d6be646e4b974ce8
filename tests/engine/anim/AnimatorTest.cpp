/*
 * Steps an Animator frame by frame through a trigger, first with game time stopped, then on
 * unscaled time.
 */
#include "engine/anim/Animator.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

TEST(AnimatorTest, TriggersLeadThroughStatesOnTheChosenClock) {
    Engine engine;
    float pose = -1;
    Animator& animator = Node::Create("hand").Add<Animator>();
    animator.AddState({.name = "idle", .duration = 1, .loop = true})
        .AddState({.name = "throw", .duration = 0.3f, .pose = [&](float t) { pose = t; }, .next = "idle"})
        .AddTrigger("Throw", "throw", "idle");
    animator.Play("idle");
    animator.SetTrigger("Throw");
    Time::SetTimeScale(0);
    engine.Frame(0.2f);
    EXPECT_EQ(animator.state(), "throw");
    EXPECT_EQ(pose, 0);

    animator.unscaledTime = true;
    // Three frames make 0.6 s and overshoot the 0.3 s throw, yet the last pose is exactly 0.3
    // before idle takes over.
    for (int i = 0; i < 3; ++i) engine.Frame(0.2f);
    EXPECT_EQ(pose, 0.3f);
    EXPECT_EQ(animator.state(), "idle");
}
