/*
 * Checks that welding merges a cube's vertices without changing its triangles, and that `Rotate`
 * follows game time.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"
#include "framework/utils/MeshWeld.h"
#include "framework/utils/Rotate.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshWeldTest, ACubeKeepsItsTrianglesOnEightCornersWithTheirFirstNormals) {
    const MeshPtr cube = MeshBuilder().Box({}, Vector3{2}).Build();
    for (const MeshPtr& welded : {MeshWeld::WeldMesh(*cube), MeshWeld::WeldVertices(*cube)}) {
        ASSERT_EQ(welded->vertices().size(), 8u);
        ASSERT_EQ(welded->indices().size(), 36u);
        for (size_t i = 0; i < 36; ++i) {
            const Vertex& corner = welded->vertices().at(welded->indices()[i]);
            EXPECT_EQ(corner.position, cube->vertices()[cube->indices()[i]].position);
            // The search returns the first vertex at that position, so its normal is the one the
            // welded corner must keep.
            EXPECT_EQ(corner.normal, std::ranges::find(cube->vertices(), corner.position, &Vertex::position)->normal);
        }
    }
}

TEST(RotateTest, TurnsInScaledTime) {
    Engine engine;
    Node& wheel = Node::Create("Wheel");
    wheel.Add<Rotate>(Vector3{0, 90, 0}, 2);
    engine.Frame(0.25f);
    Time::SetTimeScale(0);
    engine.Frame(0.25f);
    // 90 degrees times speed 2 times 0.25 seconds makes 45; the second frame adds nothing at time
    // scale 0.
    EXPECT_NEAR(EulerAngles(wheel.rotation()).y, 45, 0.01f);
}

}  // namespace
