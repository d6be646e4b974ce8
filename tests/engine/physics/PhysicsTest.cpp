/*
 * Checks the physics world through queries, contacts, sleep, joints and motion. A fixture sets up
 * an engine with a ground plane at height 0; tests add bodies, run whole frames at 60 per second,
 * and compare the resting places or speeds with values that follow from the shapes' sizes. The
 * last test runs two engines one after the other and compares their results.
 */
#include "engine/physics/Physics.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

const LayerMask everything = LayerMask::All();

struct Listener : Component {
    void OnContact(const Contact& contact) override {
        // Noted before the node may be destroyed, because this component goes with its node.
        impacts.push_back(contact.relativeVelocity);
        if (destroyOnContact) node().Destroy();
    }
    void OnTrigger(Collider&) override { ++entries; }

    std::vector<Vector3> impacts;
    int entries = 0;
    bool destroyOnContact = false;
};

Node& At(Vector3 position) {
    Node& node = Node::Create("thing");
    node.SetPosition(position);
    return node;
}

// The cube's edge is 10, so one that lies flat on the ground has its centre at height 5, and each
// cube stacked on it is 10 higher.
RigidBody& Cube(Vector3 position, RigidBody::Settings settings = {}) {
    Node& node = At(position);
    node.Add<BoxCollider>(Vector3{10});
    return node.Add<RigidBody>(settings);
}

void Advance(Engine& engine, float seconds) {
    // Rounding keeps a product that lands just under a whole number, as 1/60 * 60 may in floating
    // point, from losing a frame.
    for (int i = 0; i < int(std::round(seconds * 60)); ++i) engine.Frame(1 / 60.f);
}

struct PhysicsTest : testing::Test {
    // The engine member is built before this body runs, so the plane's node has a scene to join.
    PhysicsTest() { At({}).Add<PlaneCollider>(); }
    void Run(float seconds) { Advance(engine, seconds); }

    Engine engine;
    Physics& physics = *Physics::Instance;
};

}  // namespace

TEST_F(PhysicsTest, RaysMeetTheTrueSurfaceAndIgnoreWhatTheyStartIn) {
    Collider& box = At({0, 20, 0}).Add<BoxCollider>(Vector3{10});
    Collider& ball = At({0, 40, 0}).Add<SphereCollider>(2.f);
    ball.node().SetLocalScale(2);
    ball.node().SetLayer(5);

    std::array<RayHit, 2> buffer;
    // The direction is three units long, yet distances come out in world units: the ball's radius
    // 2 doubles with the scale, its top is at 44, and the ray from 50 meets it after 6. The ground
    // is in reach too, but the buffer takes the two nearest hits.
    const auto hits = physics.RaycastAll({{0, 50, 0}, {0, -3, 0}}, 100, everything, buffer);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &ball);
    EXPECT_NEAR(hits[0].distance, 6, 0.01);
    EXPECT_NEAR(hits[1].point.y, 25, 0.01);
    EXPECT_EQ(hits[1].normal, Axis::up);

    // Height 41 is inside the ball, which spans 36 to 44, so the ray skips it and meets the box.
    // The next ray starts inside the box and goes on to the ground.
    EXPECT_EQ(physics.Raycast({{0, 41, 0}, -Axis::up}, 100, everything)->collider, &box);
    EXPECT_NEAR(physics.Raycast({{0, 24.9f, 0}, -Axis::up}, 100, everything)->point.y, 0, 0.01);
    EXPECT_EQ(physics.Raycast({{0, 50, 0}, -Axis::up}, 100, LayerMask::Of({0}))->collider, &box);
    EXPECT_FALSE(physics.Raycast({{0, 50, 0}, -Axis::up}, 5.9f, everything));
}

TEST_F(PhysicsTest, OverlapsAndClosestPointsFollowTheShape) {
    Collider& box = At({0, 50, 0}).Add<BoxCollider>(Vector3{10});
    box.node().SetRotation(Euler({0, 45, 0}));
    std::array<Collider*, 4> buffer;
    // The point is about 9.9 from the box's axis and the turned face is 5 from it, which leaves
    // 4.9: out of reach for radius 4, within reach for 5.1. An upright bounding box would contain
    // the point and report a hit both times.
    EXPECT_TRUE(physics.OverlapSphere({7, 50, 7}, 4, everything, buffer).empty());
    EXPECT_EQ(physics.OverlapSphere({7, 50, 7}, 5.1f, everything, buffer).size(), 1u);
    // The sphere touches the ground and the box, but the buffer's size limits the result to one.
    EXPECT_EQ(physics.OverlapSphere({}, 100, everything, std::span(buffer).first(1)).size(), 1u);
    EXPECT_LT(glm::distance(box.ClosestPoint({1, 70, 0}), {1, 55, 0}), 0.02f);
    // A point inside the shape is its own closest point.
    EXPECT_EQ(box.ClosestPoint({1, 51, 0}), Vector3(1, 51, 0));
}

TEST_F(PhysicsTest, AStackRestsWithoutGapsSleepsAndWakesWhenItsSupportGoes) {
    RigidBody& support = Cube({0, 5, 0}, {.kinematic = true});
    Cube({0, 15, 0});
    RigidBody& top = Cube({0, 25, 0}, {.interpolate = true});
    Run(3);
    EXPECT_LT(glm::distance(top.node().position(), {0, 25, 0}), 0.3f);
    EXPECT_EQ(physics.counts().awake, 0);

    // The support stays in the world as a body, hence still three, but nothing rests on it now.
    // The two sleeping cubes have to wake and drop by 10 each.
    support.SetDetectCollisions(false);
    EXPECT_EQ(physics.counts().bodies, 3);
    Run(3);
    EXPECT_NEAR(top.node().position().y, 15, 0.3);

    // Moving the node by hand moves the body along, even though interpolation otherwise writes
    // this node, and the body falls from its new place.
    top.node().SetPosition({100, 30, 0});
    Run(3);
    EXPECT_LT(glm::distance(top.node().position(), {100, 5, 0}), 0.5f);
    top.node().SetActive(false);
    EXPECT_EQ(physics.counts().bodies, 2);
}

TEST_F(PhysicsTest, ABlockWithManyCornersUnderneathLandsFlatAndSleeps) {
    std::vector<Vector2> outline;
    // Twelve corners 30 degrees apart at radius 8. The prism is 4 high, so a block lying flat has
    // its centre at height 2.
    for (int i = 0; i < 12; ++i) outline.push_back(8.f * Vector2{std::cos(i * pi / 6), std::sin(i * pi / 6)});
    Node& block = At({0, 12, 0});
    block.SetRotation(AngleAxis(90, Axis::right));  // Its twelve-sided end down.
    block.Add<MeshCollider>(MeshBuilder().Prism({}, outline, 4).Build());
    block.Add<RigidBody>();
    Run(3);
    EXPECT_NEAR(block.position().y, 2, 0.1f);
    EXPECT_GT(glm::dot(block.rotation() * Axis::forward, -Axis::up), 0.9999f);
    EXPECT_EQ(physics.counts().awake, 0);
}

TEST_F(PhysicsTest, ContactsAndTriggersAreReportedOnceAndMayDestroyTheirObject) {
    Collider& gate = At({0, 20, 0}).Add<BoxCollider>(Vector3{30, 2, 30});
    gate.SetTrigger(true);
    int exits = 0;
    gate.onTriggerExit = [&] { ++exits; };
    Listener& gateListener = gate.node().Add<Listener>();
    Listener& faller = Cube({0, 45, 0}).node().Add<Listener>();
    // Held through a Ref, which turns empty when the contact destroys the component; a plain
    // reference would dangle by the time of the check. At x 50 this cube misses the gate, whose
    // half width is 15.
    const Ref<Listener> fragile = Cube({50, 10, 0}).node().Add<Listener>();
    fragile->destroyOnContact = true;
    Run(4);

    ASSERT_EQ(faller.impacts.size(), 1u);
    // The relative velocity is that of the other side as seen from the faller, so the ground comes
    // up with positive y. The cube falls 40 units, from 45 to 5.
    EXPECT_NEAR(faller.impacts[0].y, 60, 2);
    EXPECT_EQ(faller.entries, 1);
    EXPECT_EQ(gateListener.entries, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(fragile);
}

TEST_F(PhysicsTest, CollidersJoinTheNearestBodyAndKinematicBodiesFollowTheirParent) {
    RigidBody& carrier = At({0, 40, 0}).Add<RigidBody>();
    Node& leg = carrier.node().AddChild("leg");
    leg.SetLocalPosition({0, -10, 0});
    EXPECT_EQ(leg.Add<BoxCollider>(Vector3{10}).body(), &carrier);
    Node& rider = carrier.node().AddChild("rider");
    rider.SetLocalPosition({30, 0, 0});
    Collider& riderShape = rider.Add<SphereCollider>(1.f);
    RigidBody& riderBody = rider.Add<RigidBody>(RigidBody::Settings{.kinematic = true});
    // The collider was there first and would belong to the carrier; adding a body to the same node
    // takes it over.
    EXPECT_EQ(riderShape.body(), &riderBody);

    Run(3);
    // The leg hangs 10 below the carrier and its box reaches 5 further, so the carrier rests at
    // 15. The rider keeps that height, and its radius of 1 puts the ray's hit at 16.
    EXPECT_NEAR(carrier.node().position().y, 15, 0.2);
    EXPECT_NEAR(physics.Raycast({{30, 90, 0}, -Axis::up}, 100, everything)->point.y, 16, 0.3);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsPassThroughEachOther) {
    // Layer 3 now meets layer 0 alone. The ground is on layer 0 and still holds the cube, while
    // the support is moved to layer 4 and lets it through.
    physics.SetLayerCollisions(3, LayerMask::Of({0}));
    Cube({0, 5, 0}, {.kinematic = true}).node().SetLayer(4);
    RigidBody& byLayer = Cube({0, 20, 0});
    byLayer.node().SetLayer(3);
    RigidBody& byPair = Cube({50, 20, 0});
    byPair.node().Get<Collider>()->IgnoreCollision(*Cube({50, 5, 0}).node().Get<Collider>());
    Run(2);
    EXPECT_NEAR(byLayer.node().position().y, 5, 0.2);
    EXPECT_NEAR(byPair.node().position().y, 5, 0.2);
}

TEST_F(PhysicsTest, ExplosionsFallOffLinearlyAndThrowUpwardsAndSpinIsCapped) {
    RigidBody &near = Cube({15, 50, 0}, {.mass = 2}), &far = Cube({-26, 50, 0});
    for (RigidBody* body : {&near, &far}) body->AddExplosionImpulse(100, {0, 50, 0}, 20, 15);
    // Distance counts from the cube's nearest face: 15 - 5 = 10 of a radius of 20 leaves half the
    // impulse, and 50 over mass 2 gives 25. The far cube's face is 21 away, just out of range.
    EXPECT_NEAR(near.speed(), 25, 0.01);
    // The upward argument of 15 equals the sideways distance, so the push goes out at 45 degrees.
    EXPECT_NEAR(near.velocity().y, near.velocity().x, 0.01);
    EXPECT_EQ(far.speed(), 0);
    // This asks for a spin of about 133, which the cap cuts down.
    far.AddTorque({90, -90, 40}, ForceMode::velocityChange);
    EXPECT_NEAR(glm::length(far.angularVelocity()), RigidBody::maxSpin, 0.01);
}

TEST_F(PhysicsTest, ContinuousBodiesNeverPassThroughAThinWall) {
    At({0, 100, 0}).Add<BoxCollider>(Vector3{400, 200, 0.5f});
    std::vector<Listener*> shots;
    for (int i = 0; i < 20; ++i) {
        // At speed 200 a ball covers 3.3 units in a frame, more than the wall's thickness and its
        // own diameter together. The staggered starts make the balls reach the wall at different
        // moments within a step.
        Node& node = At({i * 5 - 50, 100, -30 - i * 0.37f});
        node.Add<SphereCollider>(0.8f);
        node.Add<RigidBody>(RigidBody::Settings{.useGravity = false, .continuous = true}).SetVelocity({0, i * 9, 200});
        shots.push_back(&node.Add<Listener>());
    }
    Run(0.3f);
    for (const Listener* shot : shots) {
        EXPECT_LT(shot->node().position().z, 0);
        ASSERT_FALSE(shot->impacts.empty());
        EXPECT_NEAR(shot->impacts[0].z, -200, 1);
    }
}

TEST_F(PhysicsTest, InterpolatedNodesMoveEvenlyEveryFrame) {
    RigidBody& body = Cube({0, 50, 0}, {.useGravity = false, .interpolate = true});
    body.SetVelocity({60, 0, 0});
    Run(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.node().position().x;
        Run(1 / 60.f);
        // Speed 60 at 60 frames per second is 1 unit a frame, wherever the physics steps fall
        // between frames.
        EXPECT_NEAR(body.node().position().x - before, 1, 0.01);
    }
}

// Enough bodies that other threads write nodes too; one carries a kinematic rider, whose node its writing moves.
TEST_F(PhysicsTest, ACrowdOfInterpolatedNodesMovesEvenlyAndCarriesItsRiders) {
    std::vector<RigidBody*> crowd;
    for (int i = 0; i < 60; ++i) {
        // The cubes stand 20 apart with edges of 10, so they never touch and keep their speed.
        crowd.push_back(&Cube({0, 50, float(i) * 20}, {.useGravity = false, .interpolate = true}));
        crowd.back()->SetVelocity({60, 0, 0});
    }
    Node& rider = crowd[30]->node().AddChild("rider");
    rider.SetLocalPosition({0, 20, 0});
    rider.Add<SphereCollider>(2.f);
    rider.Add<RigidBody>(RigidBody::Settings{.kinematic = true});
    Run(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        std::vector<float> before;
        for (const RigidBody* body : crowd) before.push_back(body->node().position().x);
        Run(1 / 60.f);
        for (size_t i = 0; i < crowd.size(); ++i) {
            ASSERT_NEAR(crowd[i]->node().position().x - before[i], 1, 0.01) << "body " << i << ", frame " << frame;
        }
        // The rider's centre is at 70 and its radius is 2, so its top is at 72. The ray starts at
        // 80 and ends at 60, above the cube's top at 55, so it can hit the rider's collider but
        // not its carrier.
        const Vector3 top = rider.position() + Axis::up * 10.f;
        ASSERT_NEAR(physics.Raycast({top, -Axis::up}, 20, everything)->point.y, 72, 0.1) << "frame " << frame;
    }
}

TEST_F(PhysicsTest, AJointHoldsANestedLimbWithinItsLimit) {
    RigidBody& trunk = Cube({0, 60, 0}, {.mass = 50, .interpolate = true});
    Node& arm = trunk.node().AddChild("arm");
    arm.SetLocalPosition({6, 4, 0});
    arm.SetLocalRotation(Euler({0, 0, -90}));
    arm.Add<RigidBody>(RigidBody::Settings{.interpolate = true});
    arm.Add<CapsuleCollider>(1.f, 8.f, Vector3{0, 4, 0});
    arm.Add<Joint>(trunk, 30.f, 10.f);
    Run(5);
    // The trunk comes to rest at height 5 and the arm is anchored 4 above its centre, hence 9.
    EXPECT_LT(glm::distance(arm.position(), {6, 9, 0}), 0.5f);
    // The arm starts out level and may swing 30 degrees from there, so gravity pulls it down to
    // the limit, where its up axis has y = -sin 30 = -0.5.
    EXPECT_NEAR(arm.up().y, -0.5, 0.1);
    // The arm is nested in the trunk and goes with it, joint included; the frames after this must
    // run without them.
    trunk.node().Destroy();
    Run(0.1f);
}

TEST(PhysicsRepeatability, TheSamePilesFallTheSameWayTwice) {
    // Piles far apart, whose islands are solved on several threads at once.
    const auto drop = [] {
        // Local to the lambda, so each run has a fresh world, and the first engine is gone before
        // the second starts.
        Engine engine;
        At({}).Add<PlaneCollider>();
        Random random{7};
        std::vector<RigidBody*> bodies;
        for (int pile = 0; pile < 12; ++pile) {
            const Vector3 place = Axis::right * (2000.f * float(pile));
            for (int i = 0; i < 40; ++i) {
                // Steps of 11 leave a gap of 1 between cubes. The seeded generator gives both runs
                // the same sideways scatter.
                bodies.push_back(&Cube(place + random.InBox({8, 0, 8}) + Axis::up * (10.f + float(i) * 11)));
            }
        }
        Advance(engine, 6);
        std::vector<Vector3> positions;
        for (const RigidBody* body : bodies) positions.push_back(body->node().position());
        return positions;
    };
    const std::vector<Vector3> first = drop();
    // Compared exactly, without a tolerance: a solving order that depended on thread timing could
    // change the last digits and fail here.
    EXPECT_EQ(first, drop());
    // A cube on the ground has its centre at 5 or more, so a lower value than 4.5 means that it
    // sank in.
    for (Vector3 position : first) EXPECT_GT(position.y, 4.5f);
}
