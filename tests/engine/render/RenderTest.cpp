/*
 * Checks solids, cameras, batching, vertex colours and particles through the numbers that drawing
 * would start from, without reading a pixel back. Most tests share a fixture with a running
 * engine, a camera a hundred units back and a cube two units wide. A test changes nodes or
 * renderers, has the draw lists rebuilt, and compares the middle of the drawn vertices and the
 * number of cubes with values worked out by hand. Static batches, particles and the sorting of
 * shadow casters into still and moving ones follow the engine's frames, so those tests run frames
 * before they look.
 */
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Placement.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

// A triangle and the origin span a tetrahedron with the signed volume dot(a, area) / 6, and over a
// closed surface that is wound outwards these add up to the volume of the solid. The shapes stand
// five units off the origin, so their near sides count negative and their far sides positive, and
// a side that is missing or turned round shows in the sum.
TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    const struct {
        const char* name;
        MeshPtr mesh;
        // The volume by formula. The mirrored box is 1 x 2 x 3 with one side doubled, so 12; the
        // rounded box loses a little of its 24 at the edges; the torus has 2 * pi² * 2 * 0.5²,
        // which is pi², for a ring of radius 2 and a tube 1 thick.
        float volume;
    } cases[] = {
        {"box", MeshBuilder().Box({5, 0, 0}, {1, 2, 3}).Build(), 6},
        {"mirrored box", MeshBuilder().At({5, 0, 0}, {10, 20, 30}, {-2, 1, 1}).Box({}, {1, 2, 3}).Build(), 12},
        {"rounded box", MeshBuilder().RoundedBox({5, 0, 0}, {2, 3, 4}, 0.2f).Build(), 23.7f},
        {"prism", MeshBuilder().Prism({5, 0, 0}, {{0, 0}, {2, 0}, {0, 3}}, 2).Build(), 6},
        {"reversed prism", MeshBuilder().Prism({5, 0, 0}, {{0, 3}, {2, 0}, {0, 0}}, 2).Build(), 6},
        {"cone", MeshBuilder().Cone({5, 1, 0}, 1, 3, 48).Build(), pi},
        {"smooth sphere", MeshBuilder().Smooth().Sphere({5, 0, 0}, 1, 48).Build(), 4 * pi / 3},
        {"ball", MeshBuilder().Ball({5, 0, 0}, 1, 3).Build(), 4 * pi / 3},
        {"torus", MeshBuilder().Smooth().Torus({5, 0, 0}, 2, 1, 48, 48).Build(), pi * pi},
        {"rod pointing down", MeshBuilder().Rod({5, 2, 0}, {5, 0, 0}, 1, 48).Build(), 2 * pi},
    };
    for (const auto& [name, mesh, expected] : cases) {
        float volume = 0;
        for (size_t i = 0; i < mesh->indices().size(); i += 3) {
            auto corner = [&, &mesh = mesh](size_t n) { return mesh->vertices()[mesh->indices()[i + n]]; };
            const Vector3 a = corner(0).position, area = glm::cross(corner(1).position - a, corner(2).position - a);
            // Only the sign matters here: the winding must agree with the stored normal. A
            // triangle without area, as may occur at a pole, gives zero and passes.
            ASSERT_GE(glm::dot(area, corner(0).normal), -1e-6f) << name;
            volume += glm::dot(a, area) / 6;
        }
        // Two percent leaves room for flat facets: a circle of 48 sides has about 99.7 percent of
        // the true area.
        EXPECT_NEAR(volume, expected, expected * 0.02f) << name;
    }
}

class RenderTest : public testing::Test {
protected:
    RenderTest() { camera.node().SetPosition({0, 0, -100}); }

    MeshRenderer& AddCube(Vector3 position) {
        Node& node = Node::Create("Cube");
        node.SetPosition(position);
        return node.Add<MeshRenderer>(cube);
    }

    /// The middle of everything that the first camera draws, and how many cubes that makes.
    std::pair<Vector3, size_t> Drawn() {
        const SceneView& view = Renderer::Instance->BuildDrawLists()[0];
        const auto [first, count] = view.ranges[SceneView::plain];
        std::optional<Bounds> box;
        // The indices point into the pool that the whole view shares, so the range picks out what
        // is drawn, and at() throws if an index has gone stale.
        for (uint32_t index : view.indices().subspan(first, count)) {
            const Vector3 point = view.pool->vertices().at(index).position;
            // The box starts at the first point and not at zero, or the origin would always pull
            // on the middle.
            if (!box) box = {point, point};
            box->Include(point);
        }
        // With nothing drawn this gives the centre of a default box and a count of 0. The count
        // only holds for meshes with as many indices as the cube.
        return {box.value_or(Bounds{}).center(), count / cube->indices().size()};
    }

    void Run(float seconds) {
        // Whole frames only: 0.45 seconds take 23 frames, and so 0.46.
        for (float left = seconds; left > 0; left -= 0.02f) engine.Frame(0.02f);
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // camera's node is created and outlives the references to it.
    Engine engine;
    Camera& camera = Node::Create("Camera").Add<Camera>();
    MeshPtr cube = MeshBuilder().Box({}, Vector3{2}).Build();
};

TEST_F(RenderTest, ScreenPointsCountFromTheBottomLeftAndMatchTheProjection) {
    const Vector3 upperRight = camera.WorldToScreenPoint({10, 10, 0});
    EXPECT_GT(upperRight.x, 270);
    EXPECT_GT(upperRight.y, 480);

    camera.node().SetRotation(Euler({20, -35, 5}));
    const Vector3 point = camera.ScreenPointToRay({135, 720}).At(80);
    EXPECT_LT(glm::distance(Vector2{camera.WorldToScreenPoint(point)}, {135, 720}), 0.01f);
    // The screen is 540 by 960, so (135, 720) lies a quarter across and three quarters up: 2 *
    // 0.25 - 1 = -0.5 and 2 * 0.75 - 1 = 0.5 after the division by w.
    const Vector4 clip = camera.viewProjection() * Vector4{point, 1};
    EXPECT_LT(glm::distance(Vector2{clip} / clip.w, {-0.5f, 0.5f}), 1e-4f);
}

TEST_F(RenderTest, TheBatchFollowsHidingMovingAndLayers) {
    MeshRenderer &left = AddCube({-10, 0, 0}), &right = AddCube({10, 0, 0});
    // Neither this cube, behind the camera, nor the next, on another layer, may appear in the
    // plain range. Either would raise the count to 3 and pull the middle away from zero.
    AddCube({0, 0, -200});
    AddCube({0, 20, 0}).layer = RenderLayer::hands;
    EXPECT_EQ(Drawn(), std::pair(Vector3{}, size_t{2}));

    left.SetEnabled(false);
    EXPECT_EQ(Drawn(), std::pair(Vector3{10, 0, 0}, size_t{1}));

    left.node().SetPosition({-6, 4, 0});
    // The bounds are asked for after the move but while the cube is hidden. The batch must still
    // notice the move once the cube is shown again.
    left.bounds();
    left.SetEnabled(true);
    right.node().Destroy();
    EXPECT_EQ(Drawn(), std::pair(Vector3{-6, 4, 0}, size_t{1}));
}

// The blocks stand at x = -9, -3, 3 and 9. A member that is hidden or moved drops out of the
// batch, and returns once it is shown or back where it was combined; the frame before each check
// lets the batch catch up. The total from Drawn shows that no block is lost or drawn twice.
TEST_F(RenderTest, AStaticBatchLeavesOutHiddenMembersAndLetsMovedOnesDrawThemselves) {
    Node& root = Node::Create("Level");
    std::vector<MeshRenderer*> blocks;
    for (int i = 0; i < 4; ++i) {
        Node& block = root.AddChild("Block");
        block.SetPosition({6.f * i - 9, 0, 0});
        blocks.push_back(&block.Add<MeshRenderer>(cube));
    }
    blocks[3]->SetEnabled(false);
    Node* const all = &root;
    StaticBatch& batch = StaticBatch::Combine({&all, 1}, root);
    blocks[3]->SetEnabled(true);  // It was off, so it is no member and draws itself.
    engine.Frame(0.02f);
    EXPECT_EQ(batch.drawnMembers(), 3);
    EXPECT_EQ(Drawn(), std::pair(Vector3{}, size_t{4}));

    blocks[0]->SetEnabled(false);
    engine.Frame(0.02f);
    EXPECT_EQ(Drawn(), std::pair(Vector3{3, 0, 0}, size_t{3}));

    blocks[1]->node().SetPosition({-3, 10, 0});
    engine.Frame(0.02f);
    // Only the block at x = 3 is left to the batch: the first is hidden and the second, now at y =
    // 10, draws itself. With the loose fourth block, y runs from -1 to 11, which puts the middle
    // at 5.
    EXPECT_EQ(batch.drawnMembers(), 1);
    EXPECT_EQ(Drawn(), std::pair(Vector3{3, 5, 0}, size_t{3}));

    blocks[1]->node().SetPosition({-3, 0, 0});
    blocks[0]->SetEnabled(true);
    engine.Frame(0.02f);
    EXPECT_EQ(batch.drawnMembers(), 3);
    EXPECT_EQ(Drawn(), std::pair(Vector3{}, size_t{4}));

    batch.Remove();
    engine.Frame(0.02f);
    EXPECT_EQ(Drawn(), std::pair(Vector3{}, size_t{4}));
}

TEST_F(RenderTest, OnlyChangedMeshesAreSentAgainAndShadowsNotice) {
    const auto paint = MakeMaterial();
    AddCube({}).SetMaterial(paint);
    constexpr int others = 40;  // Several pages of the pool's vertices.
    for (int i = 0; i < others; ++i) AddCube({-10, 1.5f * i - 30, 0});
    Node& mover = AddCube({5, 0, 0}).node();
    // This reference is kept over later rebuilds, so the checks rely on the first view being
    // refilled in place.
    const SceneView& view = Renderer::Instance->BuildDrawLists()[0];
    // Three seconds at rest let all 42 cubes count as still: the painted one, the 40 others and
    // the mover.
    Run(3);
    Drawn();
    const uint64_t shadows = view.stillCasters.key;
    EXPECT_EQ(view.stillCasters.items.size(), others + 2u);
    // From here on the pool lists only what changes after this call, so a rebuild with nothing
    // moved must leave the list empty.
    view.pool->MarkUploaded();
    Drawn();
    EXPECT_TRUE(view.pool->Changes().empty());
    EXPECT_EQ(view.stillCasters.key, shadows);

    mover.SetPosition({6, 0, 0});
    Drawn();
    ASSERT_EQ(view.pool->Changes().size(), 1u);
    EXPECT_LT(view.pool->Changes()[0].count, view.pool->vertices().size() / 2);
    EXPECT_NE(view.stillCasters.key, shadows);
    EXPECT_EQ(view.movingCasters.items.size(), 1u);

    // Nothing tells the renderer about this: the rebuild has to find out by itself that the shared
    // material has changed. The painted cube was added first, so its vertices open the pool.
    paint->tint = {1, 0, 0};
    Drawn();
    EXPECT_EQ(view.pool->vertices()[0].color, paint->tint.Packed());
}

TEST_F(RenderTest, TrianglesChangedInPlaceAreListedAgain) {
    // The same number of triangles, over the same memory, at the same place in the list.
    const MeshPtr both = MeshBuilder().Box({-5, 0, 0}, Vector3{2}).Box({5, 0, 0}, Vector3{2}).Build();
    const auto mesh = std::make_shared<Mesh>(both->vertices(), both->indices());
    Node::Create("Boxes").Add<MeshRenderer>(mesh);
    EXPECT_EQ(Drawn(), std::pair(Vector3{}, size_t{2}));

    // The boxes were added one after the other, so the second half of the indices belongs to the
    // box at x = 5.
    const size_t half = both->indices().size() / 2;
    std::vector<uint32_t> right(both->indices().begin() + long(half), both->indices().end());
    right.insert(right.end(), right.begin(), right.end());
    mesh->SetIndices(right);
    EXPECT_EQ(Drawn(), std::pair(Vector3{5, 0, 0}, size_t{2}));
}

TEST(PlacementTest, ColoursAreTintedAndShadedByFacing) {
    // Two colours, each seen face on and edge on, and a change of colour where the shade stays.
    const Vector3 faceOn{0, 0, -1}, edgeOn{1, 0, 0};
    const uint32_t red = Color{1, 0, 0}.Packed(), white = Color{1, 1, 1}.Packed();
    std::vector<Vertex> vertices;
    // From one vertex to the next either the normal or the colour changes, never both. Between the
    // second and the third only the colour does, so a result reused because the shade is the same
    // would come out wrong.
    for (const auto& [color, normal] :
         {std::pair(white, faceOn), std::pair(white, edgeOn), std::pair(red, edgeOn), std::pair(red, faceOn)}) {
        vertices.push_back({.normal = normal, .color = color});
    }
    const Mesh mesh(vertices, {0, 1, 2, 1, 2, 3});
    std::array<uint32_t, 25> shades;
    // Only alpha differs, so the expected colours tell which entry was used: the last for a normal
    // along the facing direction, the first for one at right angles to it.
    for (size_t i = 0; i < shades.size(); ++i) shades[i] = Color{1, 1, 1, float(i) / 24}.Packed();
    const Facing facing{faceOn, shades};
    const Material material{.tint = {0.5f, 1, 1}};
    std::vector<WorldVertex> out(vertices.size());
    PlaceMesh(mesh, Matrix4{}, material, out, &facing);

    const uint32_t tint = material.tint.Packed();
    const uint32_t expected[] = {MultiplyPacked(tint, shades[24]), MultiplyPacked(tint, shades[0]),
                                 MultiplyPacked(MultiplyPacked(red, tint), shades[0]),
                                 MultiplyPacked(MultiplyPacked(red, tint), shades[24])};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].color, expected[i]) << i;
}

TEST_F(RenderTest, LevelsThatComeAndGoDoNotGrowThePool) {
    AddCube({3, 0, 0});
    for (int level = 0; level < 20; ++level) {
        Node& root = Node::Create("Level");
        for (int i = 0; i < 300; ++i) root.AddChild("Block").Add<MeshRenderer>(cube);
        ASSERT_EQ(Drawn().second, 301u);
        root.Destroy();
        engine.Frame(0.02f);
        ASSERT_EQ(Drawn(), std::pair(Vector3{3, 0, 0}, size_t{1}));
    }
    // Even at eight corners a box, the 6,000 blocks of all levels would fill 48,000 vertices if
    // their room were not used again.
    EXPECT_LT(Renderer::Instance->BuildDrawLists()[0].pool->vertices().size(), 30'000u);
}

TEST_F(RenderTest, ParticlesPlayWithTheirChildrenWithinTheirLimitAndDieAway) {
    Node& root = Node::Create("Effect");
    auto& burst =
        root.Add<ParticleSystem>(ParticleSettings{.maxParticles = 8, .duration = 0.5f, .bursts = {{0, 5}, {0.3f, 5}}});
    auto& stream = root.AddChild("Stream").Add<ParticleSystem>(ParticleSettings{.looping = true, .rate = 10});
    // Playing, stopping and clearing the parent reach the child as well; the stream is never
    // called directly.
    burst.Play();
    Run(0.2f);
    EXPECT_EQ(burst.particleCount(), 5);
    Run(0.45f);
    // The second burst, at 0.3 seconds, finds room for only three of its five. The stream, at ten
    // a second, has made six in a little under 0.7 seconds.
    EXPECT_EQ(burst.particleCount(), 8);
    EXPECT_FALSE(burst.isEmitting());
    EXPECT_EQ(stream.particleCount(), 6);

    Run(2);
    EXPECT_FALSE(burst.isPlaying());
    // The burst has already run out by itself, yet stopping it must still reach the looping child.
    // That ends emission only; the particles in flight stay until Clear.
    burst.Stop();
    EXPECT_FALSE(stream.isEmitting());
    EXPECT_GT(stream.particleCount(), 0);
    burst.Clear();
    EXPECT_EQ(stream.particleCount(), 0);
}

}  // namespace
