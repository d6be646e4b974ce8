/*
 * Sets cubes around a blast at the origin and measures the damage they take and the impulse that
 * moves them.
 */
#include "gameplay/bombs/Blast.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/IDamageable.h"
#include "gameplay/level/Layers.h"

namespace {

struct Target : Component, IDamageable {
    void Damage(double damageTaken, bool) override { taken += damageTaken; }
    double taken = 0;
};

Node& AddCube(Vector3 position, int layer) {
    Node& node = Node::Create("Cube");
    node.SetPosition(position);
    node.SetLayer(layer);
    node.Add<BoxCollider>(Vector3{2});
    return node;
}

TEST(Blast, DamageFallsOffToTheNearestPointOfEachCollider) {
    Engine engine;
    // The cubes reach 1 to each side and the blast 20. At 0.5 the centre lies inside the cube, for
    // full damage; at 11 the near face is at 10, for half; at 21.5 it is at 20.5, out of reach.
    for (const auto& [x, expected] : {std::pair{0.5f, 10.0}, {11, 5}, {21.5f, 0}}) {
        Node& cube = AddCube({x, 0, 0}, Layers::object);
        const Target& target = cube.Add<Target>();
        Blast({}, 20, 512).Damage(10, false);
        EXPECT_NEAR(target.taken, expected, 0.05) << x;
        cube.Destroy();
    }
}

TEST(Blast, MovingBodiesUseUpASharedBudgetButNotAFreshOne) {
    // Each body can take 600. A shared budget of 800 gives the first 600, the second 200 and the
    // third nothing.
    for (const auto& [shared, expected] : {std::pair{true, 600.f + 200}, {false, 3 * 600.f}}) {
        Engine engine;
        std::vector<RigidBody*> bodies;
        for (Vector3 at : {Vector3{10, 0, 0}, {-10, 0, 0}, {0, 0, 10}}) {
            bodies.push_back(&AddCube(at, Layers::moving).Add<RigidBody>(RigidBody::Settings{.mass = 100}));
            bodies.back()->SetVelocity({0, 20, 0});
        }
        // With so wide a radius, the fall-off over the few units to each cube is too small to
        // matter.
        Blast({}, 10'000, 512).Push({.force = 1000, .upwardModifier = 0, .sharedBudget = shared});
        float impulses = 0;
        // Mass times the change from the starting velocity gives the impulse each body received.
        for (const RigidBody* body : bodies) impulses += 100 * glm::distance(body->velocity(), {0, 20, 0});
        EXPECT_NEAR(impulses, expected, 5) << shared;
    }
}

}  // namespace
