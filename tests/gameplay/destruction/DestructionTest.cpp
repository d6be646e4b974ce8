/*
 * Builds small structures out of breakable blocks, barrels and dummies on a site of their own and
 * checks how they crack, fall, crush and recover. A test first adds all its parts, then calls
 * Start, which takes them through the game's own preparation, and only then does harm and lets
 * time run. Damage acts on a block at once, while falling, the loss of support and contact with
 * triggers need simulated time. Blocks hand over to their cells when they crack, so many checks
 * look at the cells.
 */
#include "content/dummies/Dummy.h"
#include "content/solids/Solids.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/data/DataGame.h"
#include "gameplay/bombs/Barrel.h"
#include "gameplay/destruction/DamagableHuman.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/destruction/ObjectBreakCells.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/ObjectController.h"
#include "gameplay/level/ObjectDamage.h"
#include "gameplay/level/OverlayMaterial.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

constexpr float side = 24;

/// A building site in the real game, far from the game's own level.
struct DestructionTest : testing::Test {
    DestructionTest() {
        site.SetPosition({3000, 0, 0});
        Solids::AddGround(site);
    }

    /// A cube of eight cells whose underside is at `foot`.
    ObjectBreak& Block(Node& parent, Vector3 foot, float size = side) {
        Node& node = parent.AddChild("Block");
        // The foot is measured from the site even when the parent is another node, so blocks
        // inside a structure use the same coordinates as the rest. Half the size lifts the centre
        // so that the underside rests at the foot.
        node.SetPosition(site.position() + foot + Axis::up * (size / 2));
        node.Add<MeshRenderer>(MeshBuilder().Box({}, Vector3{size}).Build());
        ObjectBreak& block = node.Add<ObjectBreak>();
        Node& cells = node.AddChild("Cells");
        const MeshPtr cellMesh = MeshBuilder().Box({}, Vector3{size / 2}).Build();
        for (int i = 0; i < 8; ++i) {
            Node& cell = cells.AddChild("Cell");
            // The three low bits of the index choose the side on x, y and z. Cell 5 of a block of
            // 24 sits at (1, -1, 1) * 6 = (6, -6, 6), and the eight cells of size 12 fill the
            // block exactly.
            cell.SetLocalPosition(Vector3{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1} * (size / 4));
            cell.Add<ObjectBreakCells>(cellMesh);
        }
        // Comes after the loop because it takes over the cells that are already there.
        block.SetupMeshBreaks(cells);
        return block;
    }
    ObjectBreak& Block(Vector3 foot) { return Block(site, foot); }

    // Must be called once all parts are in place, since it collects them from the site. The scale
    // is set to 1 before the health is worked out, so the damage numbers in the tests hold as
    // written.
    void Start() {
        DataGame::data->health_scale = 1;
        for (ObjectBreak* block : site.GetAllInChildren<ObjectBreak>()) block->UpdateHealth();
        const std::vector<IObject*> objects = site.GetAllInChildren<IObject>();
        // The step is the outer loop: every object is prepared before the first is shown. Reset
        // and activation follow in the same manner, so no object becomes active beside one that is
        // not ready.
        for (auto step : {&IObject::PrepareObject, &IObject::ShowObject}) {
            for (IObject* object : objects) (object->*step)();
        }
        for (IResetable* part : site.GetAllInChildren<IResetable>()) part->Reset();
        for (IObject* object : objects) object->ActivateObject();
        driver.Run(0.2f);
    }

    // The first cell stands for all eight: in a whole block it is still in its reset state.
    static bool Cracked(const ObjectBreak& block) { return !block.cells()[0]->IsReset(); }

    // Declared before the site, so the game is running when the node is created.
    Driver driver;
    Node& site = Node::Create("Site");
};

}  // namespace

TEST_F(DestructionTest, ABlockCracksFallsAndBurstsAtItsThresholdsAndIsStrongerOnTheGround) {
    ObjectBreak &grounded = Block({}), &upper = Block({0, side, 0});
    Start();
    // The upper block goes first, as it would lose its support if the grounded one broke before
    // it. The grounded block withstands 200 more, which the first hit adds.
    for (const auto& [block, extra] : {std::pair{&upper, 0.0}, {&grounded, 200.0}}) {
        block->Damage(extra + 10, true);
        EXPECT_FALSE(Cracked(*block));
        // The total is now 40 beyond the extra: the block shows its cells, slightly shrunk, but
        // stands. At 41 it falls, and at 10 + 30 + 1 + 59 = 100 it bursts.
        block->Damage(30, true);
        EXPECT_TRUE(Cracked(*block) && block->IsStatic());
        EXPECT_FLOAT_EQ(block->cells()[0]->node().localScale().x, 0.94f);
        block->Damage(1, true);
        EXPECT_FALSE(block->IsStatic() || block->IsBreak());
        block->Damage(59, true);
        EXPECT_TRUE(block->IsBreak() && block->cells()[0]->IsDynamic());
    }
}

TEST_F(DestructionTest, AColumnComesDownFromBelowAndABridgeOnTwoSupportsWaitsForOne) {
    ObjectBreak &foot = Block({}), &middle = Block({0, side, 0}), &top = Block({0, 2 * side, 0});
    ObjectBreak &left = Block({100, 0, 0}), &centre = Block({100 + side, 0, 0}), &right = Block({100 + 2 * side, 0, 0});
    ObjectBreak &span = Block({100 + side, side, 0}), &floating = Block({-100, 60, 0});
    Start();
    EXPECT_TRUE(floating.IsUnsupported());
    // Hanging in the air does not bring a block down by itself, but the slightest damage to an
    // unsupported one does.
    floating.Damage(0.01, false);
    EXPECT_FALSE(floating.IsStatic());

    foot.Demolish();
    centre.Demolish();
    // The loss of support is not felt at once. It takes time to climb the column, and 1.1 seconds
    // are enough for both blocks above.
    EXPECT_TRUE(middle.IsStatic());
    driver.Run(1.1f);
    EXPECT_FALSE(middle.IsStatic() || top.IsStatic());
    // The span has lost the block right under it but still has its neighbours on the left and
    // right to rest on. It falls when both of those are gone.
    EXPECT_TRUE(span.IsStatic());

    left.Demolish();
    right.Demolish();
    driver.Run(0.6f);
    EXPECT_FALSE(span.IsStatic());
}

TEST_F(DestructionTest, DebrisSettlesOnTheGroundCrumblesAndCanBePutBackTogether) {
    ObjectBreak &large = Block({}), &small = Block(site, {100, 30, 0}, 12);
    Start();
    const Vector3 home = large.cells()[7]->node().position();
    // Without the random spin of a fall, which can grind one cell against the others until it crumbles.
    large.FallDown();
    // Follows FallDown, which sets the spin, and comes before Demolish, so that the cells do not
    // inherit it.
    large.node().Get<RigidBody>()->SetAngularVelocity({});
    large.Demolish();
    small.Demolish();
    // Enough for these cells to crumble. They are back in their reset state by the end of the run,
    // while the undamaged ones of the large block still lie there.
    for (ObjectBreakCells* cell : small.cells()) cell->Damage(50, false);
    driver.Run(2.4f);
    for (const ObjectBreakCells* cell : large.cells()) {
        EXPECT_TRUE(cell->IsDynamic());
        // A cell is 12 high, so lying on the ground its centre is at 24 / 4 = 6. The 0.3 allows
        // for a little sinking in.
        EXPECT_GT(cell->node().position().y, side / 4 - 0.3f);
        EXPECT_LT(cell->Velocity(), 0.5f);
    }
    for (const ObjectBreakCells* cell : small.cells()) EXPECT_TRUE(cell->IsReset());

    // Puts the burst block together again: full health of 100, and the cells back under its node
    // at their old places.
    large.PrepareObject();
    EXPECT_EQ(large.FinalHealth(), 100);
    EXPECT_TRUE(large.cells()[7]->node().IsUnder(large.node()));
    EXPECT_LT(glm::distance(large.cells()[7]->node().position(), home), 0.01f);
    // Back among the cells that blasts pass by, or the next crack would show a cell that a blast can wear away.
    for (const ObjectBreakCells* cell : {large.cells()[7], small.cells()[0]})
        EXPECT_EQ(cell->node().layer(), Layers::broken);
}

TEST_F(DestructionTest, OneBrokenSupportDropsTheHeavyBodyWhichCrushesWhatIsBelow) {
    ObjectBreak& victim = Block({});
    std::vector<ObjectBreak*> supports;
    Node& structure = site.AddChild("Structure");
    // Two bits of the index pick the corner, so the supports stand at plus or minus 40 on x and z
    // and leave the victim free in the middle.
    for (int i = 0; i < 4; ++i) supports.push_back(&Block(structure, {i & 1 ? 40 : -40, 0, i & 2 ? 40 : -40}));
    Node& load = structure.AddChild("Load");
    load.SetLocalPosition({0, 72, 0});
    ObjectDamage& heavy = Solids::MakeHeavyBody(load, {Vector3{-side / 2}, Vector3{side / 2}});
    heavy.damage = 400;
    // A foot of 60 puts the centre at 60 + 12 = 72, just where the heavy body is, so the body and
    // this piece start in the same place.
    ObjectBreak* piece = &Block(load, {0, 60, 0});
    const ObjectBreak& topPiece = Block(load, {0, 60 + side, 0});
    structure.Add<ObjectController>();
    Start();

    supports[0]->FallDown();
    driver.Run(0.2f);
    EXPECT_FALSE(supports[1]->IsBreak()) << "a support that only falls holds the others";
    // Breaking one support breaks the other three in the same call, including the one that was
    // already falling.
    supports[2]->Demolish();
    for (const ObjectBreak* support : supports) EXPECT_TRUE(support->IsBreak());
    ASSERT_TRUE(driver.RunUntil([&] { return victim.IsBreak(); }, 3));
    // Crushing the victim has used up 1 of the body's 400.
    EXPECT_EQ(heavy.damage, 399);
    // The piece started at 72, so it has come down along with the load.
    EXPECT_LT(piece->node().position().y, 40);

    // From here the load has to come apart: its collider is switched off within 3 seconds, and the
    // piece on top breaks without having been hit itself.
    piece->Demolish();
    EXPECT_TRUE(Cracked(*piece));
    EXPECT_TRUE(driver.RunUntil([&] { return !load.Get<Collider>()->enabled(); }, 3));
    EXPECT_TRUE(topPiece.IsBreak()) << "the rest of the load comes down too, or it would stay where the body stopped";
}

TEST_F(DestructionTest, AKillZoneBreaksWhatFallsIntoItAndAnOverlayLastsWhileAnythingIsInside) {
    Solids::AddKillZone(site, {{-50, 0, -50}, {50, 5, 50}});
    Node& volume = site.AddChild("Volume");
    volume.SetLayer(Layers::terrain);
    const MeshRenderer& look = volume.Add<MeshRenderer>(MeshBuilder().Box({}, Vector3{1}).Build());
    // A thin trigger around height 50. The block starts with its foot at 60, so it passes through
    // here before it reaches the kill zone, whose top is at 5.
    volume.Add<BoxCollider>(Vector3{200, 2, 200}, Axis::up * 50.f).SetTrigger(true);
    const MaterialPtr overlay = volume.Add<OverlayMaterial>().mat_overlay = MakeMaterial();
    ObjectBreak& block = Block({0, 60, 0});
    // Leaves the kill zone as the cause of the break, since an impact can no longer do it.
    block.noCollisionDamage = true;
    Start();
    block.FallDown();
    EXPECT_TRUE(driver.RunUntil([&] { return look.material() == overlay; }, 2));
    EXPECT_TRUE(driver.RunUntil([&] { return block.IsBreak(); }, 2));
    driver.Step(2);
    EXPECT_NE(look.material(), overlay);
}

TEST_F(DestructionTest, AnOverlayResetWhileABodyWasInsideStillCountsTheNextOne) {
    Node& volume = site.AddChild("Volume");
    const MeshRenderer& look = volume.Add<MeshRenderer>(MeshBuilder().Box({}, Vector3{1}).Build());
    Collider& trigger = volume.Add<BoxCollider>(Vector3{10});
    trigger.SetTrigger(true);
    OverlayMaterial& overlay = volume.Add<OverlayMaterial>();
    overlay.mat_overlay = MakeMaterial();
    Component& asComponent = overlay;
    asComponent.OnTrigger(trigger);
    overlay.Reset();
    // The exit of a body that entered before the reset. A plain count would go 1, 0, -1 and be
    // back at 0 on the next entry, so the overlay would not show.
    trigger.onTriggerExit();
    asComponent.OnTrigger(trigger);
    EXPECT_EQ(look.material(), overlay.mat_overlay);
}

TEST_F(DestructionTest, ABarrelShrugsOffAFallAndSetsOffItsNeighboursAtOnce) {
    std::vector<ObjectBreak*> barrels;
    // The first barrel starts 14 above the ground to have a fall. The second is within reach of
    // its blast, the third within reach of the second's, and the last stands too far from them
    // all.
    for (Vector3 foot : {Vector3{0, 14, 0}, {22, 0, 0}, {44, 0, 0}, {120, 0, 0}}) {
        const BuildScope scope;
        Node& holder = site.AddChild("Barrel");
        holder.SetPosition(site.position() + foot + Axis::up * 4.f);
        holder.Add<MeshRenderer>(MeshBuilder().Box({}, Vector3{8}).Build());
        holder.Add<Barrel>().health = 1;
        barrels.push_back(&holder.Add<ObjectBreak>());
        barrels.back()->isDynamic = true;
    }
    Start();
    driver.Run(2);
    // A barrel is 8 high, so a centre near 4 means that it has landed. Its single point of health
    // is untouched.
    EXPECT_NEAR(barrels[0]->Center().y, 4, 1);
    EXPECT_EQ(barrels[0]->FinalHealth(), 1);

    barrels[0]->Demolish();
    // No time has passed since Demolish, so the blast must have run from barrel to barrel within
    // that call.
    EXPECT_TRUE(barrels[1]->IsBreak() && barrels[2]->IsBreak()) << "the third is beyond the reach of the first";
    EXPECT_FALSE(barrels[3]->IsBreak());
}

TEST_F(DestructionTest, FragmentPathsLeadIntoTheWorldsFolderOrOutOfIt) {
    ObjectBreak& block = Block({});
    block.BreaksPath = "Assets/Prefabs/Objects/none.prefab";
    // For a level's own fragments the name of the file alone is kept and placed in the world's
    // folder. With NonLevelFolder the folders stay, and just the leading "Assets/" and the
    // extension are dropped.
    EXPECT_EQ(block.FragmentPath(), "Levels/cntr00/Prefabs/none");
    block.NonLevelFolder = true;
    EXPECT_EQ(block.FragmentPath(), "Prefabs/Objects/none");
}

TEST_F(DestructionTest, ADummyStandsUntilItIsHurtOrShovedAndPaysOnce) {
    DamagableHuman& hurt = *AddDummy(site, {}).Get<DamagableHuman>();
    DamagableHuman& shoved = *AddDummy(site, {60, 0, 0}).Get<DamagableHuman>();
    Start();
    driver.Run(7);
    EXPECT_FALSE(hurt.IsRagdoll() || shoved.IsRagdoll());

    const double coins = CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins);
    hurt.Damage(50, true);
    EXPECT_TRUE(hurt.IsRagdoll());
    // The hit has already paid the 10 coins. Breaking the dummy afterwards must not pay again, so
    // the sum stays at 10.
    hurt.BreakHuman();
    EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins), coins + 10);

    shoved.node().Get<RigidBody>()->SetVelocity({30, 0, 0});
    driver.Run(5);
    EXPECT_TRUE(shoved.IsRagdoll());
    const Node &torso = *shoved.node().Find("Ragdoll/Torso"), &head = *shoved.node().Find("Ragdoll/Torso/Head");
    EXPECT_LT(head.position().y, 8);
    // The head keeps its distance from the torso after the tumble, so the joints have held.
    EXPECT_NEAR(glm::distance(head.position(), torso.position()), 6.9, 0.5);

    shoved.PrepareObject();
    // The head had come down below 8. Preparing the dummy again stands it up, using the same
    // nodes, so the references are still good.
    EXPECT_GT(head.position().y, 12);
}
