/*
 * Tests the levels of each world, first as blueprints and then in the running game. The blueprint
 * test needs no level started: it counts blocks and looks for solids that overlap. The other loads
 * the levels one by one, checks that they stand, fells the blocks on the ground and expects the
 * rest to follow. Failures name blocks by their rounded places, which At writes.
 */
#include "content/Content.h"
#include "content/scenery/World.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/ObjectController.h"
#include "gameplay/level/ObjectDamage.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

class ShippedLevels : public testing::TestWithParam<int> {};

std::string At(Vector3 p) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f}) ", p.x, p.y, p.z);
}

/// The places of the blocks that reach into each other.
std::string Overlaps(const Blueprint& blueprint) {
    struct Placed {
        Solid solid;
        Bounds box;
        const Blueprint::Block* block;
    };
    std::vector<Placed> placed;
    std::set<std::string> found;
    for (const Blueprint::Block& block : blueprint.blocks) {
        // Taken by value, because Transform moves the solid itself and the model must stay as it
        // is.
        for (Solid solid : block.model->shape().solids) {
            const Bounds box = solid.Transform(block.frame.origin, block.frame.rotation).bounds();
            for (const Placed& other : placed) {
                // The boxes share space if, on each axis, the larger minimum is below the smaller
                // maximum. Boxes that only touch do not pass, and the exact test is spared for
                // distant pairs.
                const bool near =
                    glm::all(glm::lessThan(glm::max(box.min, other.box.min), glm::min(box.max, other.box.max)));
                // Solids of one block may reach into each other.
                if (near && other.block != &block && solid.Overlaps(other.solid, 0.15f)) {
                    found.insert(At(block.frame.origin) + "and " + At(other.block->frame.origin) + "\n");
                }
            }
            // Added after the comparison, so a solid does not meet itself and each pair is tested
            // once.
            placed.push_back({solid, box, &block});
        }
    }
    return std::accumulate(found.begin(), found.end(), std::string{});
}

}  // namespace

TEST_P(ShippedLevels, KeepToTheLimitsAndDoNotOverlap) {
    Driver driver{{.start = DriverOptions::Start::emptyScene}};
    for (const std::string& name : World{GetParam()}.levels) {
        SCOPED_TRACE(name);
        const Blueprint blueprint = Content::Instance->ReadBlueprint(name);
        EXPECT_GE(blueprint.blocks.size(), 80u);
        EXPECT_LE(blueprint.blocks.size(), 300u);
        EXPECT_EQ(Overlaps(blueprint), "");
    }
}

TEST_P(ShippedLevels, StandStillAndComeDownWithTheirBottom) {
    Driver driver;
    LevelManager& levels = *LevelManager::Instance;
    const auto ready = [&] { return levels.LevelReady(); };
    driver.Run(12);  // Past the loading screen, which starts the first level by itself.

    const World world{GetParam()};
    for (int number = 0; number < int(world.levels.size()); ++number) {
        SCOPED_TRACE(world.levels[number]);
        levels.PrepareBonusLevel(world.id, number);
        ASSERT_TRUE(driver.RunUntil(ready));
        // Gives a level that cannot stand time to move before the blocks are checked for being
        // static.
        driver.Run(1);

        std::vector<ObjectBreak*> blocks;
        size_t hanging = 0;
        for (ObjectBreak* object : levels.CurLvlInfo()->Breaks()) {
            EXPECT_TRUE(object->IsStatic() && !object->IsBreak()) << At(object->Center());
            EXPECT_GE(object->cells().size(), 2u);
            // Objects that are dynamic or belong to a load are not expected to rest on the ground,
            // so they are left out of the counts below.
            if (object->isDynamic || object->node().GetInParent<ObjectDamage>()) continue;
            blocks.push_back(object);
            hanging += object->IsUnsupported();
        }
        // The division rounds down: 83 blocks allow 20 without footing.
        EXPECT_LE(hanging, blocks.size() / 4) << "blocks find no footing";

        const std::vector<ObjectDamage*> loads = levels.CurLvlInfo()->node().GetAllInChildren<ObjectDamage>();
        const float loadHeight = loads.empty() ? 0 : loads[0]->node().position().y;
        // Lists what has not come down, so an empty text means success and any other is the
        // failure message. The first load counts as standing while its height is exactly the one
        // noted above.
        const auto standing = [&] {
            std::string places = !loads.empty() && loads[0]->node().position().y == loadHeight ? "the load " : "";
            for (const ObjectBreak* block : blocks) places += block->IsStatic() ? At(block->Center()) : "";
            return places;
        };
        std::vector<ObjectBreak*> supports;
        for (ObjectBreak* block : blocks) {
            if (block->node().parent()->Get<ObjectController>()) supports.push_back(block);
            // Only the lowest blocks are felled by hand. What rested on them must come down by the
            // game's own rules.
            if (block->IsOnGround()) block->FallDown();
        }
        // A support that only falls holds its load up; one that breaks drops it.
        for (ObjectBreak* support : supports) support->Demolish();
        // The outcome is not checked here, since the next line fails with the places of what is
        // left.
        driver.RunUntil([&] { return standing().empty(); }, 10);
        EXPECT_EQ(standing(), "") << "left hanging in the air";
    }
    EXPECT_EQ(driver.log.errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(World, ShippedLevels, testing::Range(0, int(DataProgress::worldCount)));
