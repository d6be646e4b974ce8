/*
 * Checks a follower on a circular path and a camera that trails a node, by running frames of 0.02
 * s and comparing positions with values worked out by hand.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/Engine.h"
#include "engine/camera/SplineFollower.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

TEST(SplineTest, AFollowerKeepsItsSpeedAndOffsetAcrossTheWrap) {
    Engine engine;
    auto& car = Node::Create("Car").Add<SplineFollower>(std::make_shared<Spline>(Spline::Circle({}, 100)));
    car.SetOffset({25, 3});
    car.SetPercent(0.75f);
    EXPECT_LT(glm::distance(car.node().position(), {-125, 3, 0}), 0.1f);

    // The circle is 200 pi long, so one second at this speed covers half of it: from 0.75 past the
    // wrap to 0.25. The sideways offset of 25 puts the car 125 from the centre at both ends.
    car.speed = 100 * pi;
    for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
    EXPECT_LT(glm::distance(car.node().position(), {125, 3, 0}), 0.1f);
    EXPECT_GT(car.node().forward().z, 0.999f);
}

TEST(FollowCameraTest, LagsByItsDampingAndComesBackFromAShake) {
    Engine engine;
    Node &orbit = Node::Create("Orbit"), &eye = Node::Create("Eye");
    orbit.SetPosition({100, 0, 0});
    auto& rig = eye.Add<FollowCamera>();
    rig.follow = orbit;
    rig.lookAt = Node::Create("Target");
    rig.followOffset = {0, 10, -50};
    rig.damping.position = Vector3{1};
    engine.Frame(0.02f);
    EXPECT_LT(glm::distance(eye.position(), {150, 10, 0}), 0.01f);
    EXPECT_GT(glm::dot(eye.forward(), Normalized(-eye.position())), 0.9999f);

    orbit.SetPosition({100, 100, 0});
    for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
    // The goal height rose from 10 to 110. After half a second with damping 1, 90 of those 100
    // units are covered.
    EXPECT_NEAR(eye.position().y, 100, 0.1f);

    rig.Snap();
    const Vector3 rest = eye.position();
    rig.GenerateImpulse();
    engine.Frame(0.02f);
    EXPECT_GT(glm::distance(eye.position(), rest), 0.5f);
    for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
    EXPECT_LT(glm::distance(eye.position(), rest), 0.001f);
}

}  // namespace
