/*
 * Scores bombs against a simple model of the level: boxes with health, a falling threshold and a
 * load. The constructor reads the standing objects, WeighLoads hands weight down from upper to
 * lower blocks, and barrels join last. Worth leaves the model unchanged, while Expect subtracts
 * the damage, so that later calls to Worth find those blocks already hurt.
 */
#include "playtest/BlastPlan.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/data/DataGame.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/Barrel.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/StaticValues.h"

namespace {

constexpr double fallShare = 0.6;   ///< Of its full health: a block with less falls.
constexpr double crashShare = 0.5;  ///< Of its health: what a falling block loses on the way down.
constexpr double loadShare = 0.35;  ///< Of what stands on a falling block: the rest finds other footing.
constexpr float fuseDrop = 12;      ///< Units that a bomb with a fuse slides down a wall.

// Tolerates a vertical gap of up to 1.5 units but wants more than that of overlap along x and z,
// so neighbours that merely touch do not count as stacked.
bool RestsOn(const Bounds& upper, const Bounds& lower) {
    constexpr float gap = 1.5f;
    const Vector3 overlap = glm::min(upper.max, lower.max) - glm::max(upper.min, lower.min);
    return overlap.x > gap && overlap.z > gap && overlap.y > -gap && upper.min.y > lower.min.y + gap;
}

}  // namespace

BlastPlan::Blast::Blast(BombType type, Vector3 point)
    : center(point), attack(NumberCalculator::GetBombAttack(type, -1)) {
    radius = int(type) < mainBombKinds ? StaticValues::bombs_power[int(type)][0] : Barrel{}.radius;
    if (type == BombType::black || type == BombType::mul) center.y = std::max(center.y - fuseDrop, 0.f);
}

// Measures from the nearest point of the box: at half the radius, half the attack is left. The cap
// at the block's health keeps Expect from taking it below zero.
double BlastPlan::Blast::DamageTo(const Block& block) const {
    const float distance = glm::distance(center, glm::clamp(center, block.bounds.min, block.bounds.max));
    return std::min(block.health, attack * (1 - InverseLerp(0, radius, distance)));
}

BlastPlan::BlastPlan() {
    std::vector<const ObjectBreak*> barrels;
    for (const Barrel* thrown : BombManager::Instance->node().GetAllInChildren<Barrel>()) {
        barrels.push_back(thrown->node().Get<ObjectBreak>());
    }
    const auto boundsOf = [](const ObjectBreak& object) { return object.node().Get<MeshRenderer>()->bounds(); };
    for (const ObjectBreak* object : LevelManager::Instance->CurLvlInfo()->Breaks()) {
        if (object->IsBreak()) continue;
        if (object->node().Get<Barrel>()) {
            barrels.push_back(object);
        } else {
            const double full = object->health * DataGame::data->health_scale;
            // A threshold of 0 marks a block that cannot fall, since health never gets below it.
            blocks.push_back({boundsOf(*object), object->FinalHealth(), object->IsStatic() ? full * fallShare : 0});
        }
    }
    WeighLoads();

    std::vector<Block> drums;
    for (const ObjectBreak* barrel : barrels) {
        // The list holds no barrels yet, so chains through other barrels are left out. Dividing by
        // loadShare below cancels the factor that Worth puts on the load.
        const double blast = Worth(BombType::barrel, barrel->Center());
        drums.push_back({boundsOf(*barrel), barrel->FinalHealth(), barrel->FinalHealth() / 100, blast / loadShare});
    }
    blocks.insert(blocks.end(), drums.begin(), drums.end());
}

void BlastPlan::WeighLoads() {
    // From top to bottom, so that a block's own load is complete before it is passed on. Health
    // 100 with load 50 on two supports gives each 75.
    std::ranges::sort(blocks, std::greater{}, [](const Block& block) { return block.bounds.min.y; });
    std::vector<Block*> supports;
    for (auto upper = blocks.begin(); upper != blocks.end(); ++upper) {
        if (upper->fallsAt == 0) continue;
        supports.clear();
        for (Block& lower : std::span(upper + 1, blocks.end())) {
            if (lower.fallsAt > 0 && RestsOn(upper->bounds, lower.bounds)) supports.push_back(&lower);
        }
        for (Block* support : supports) support->load += (upper->health + upper->load) / double(supports.size());
    }
}

double BlastPlan::Worth(BombType type, Vector3 point) const {
    const Blast blast(type, point);
    double worth = 0;
    for (const Block& block : blocks) {
        const double damage = blast.DamageTo(block), left = block.health - damage;
        worth += damage;
        // Counts a fall only for the blast that crosses the threshold. Health 100, threshold 60,
        // damage 50 and load 40 give 50 + 25 + 14 = 89.
        if (block.health >= block.fallsAt && left < block.fallsAt) worth += left * crashShare + block.load * loadShare;
    }
    return worth;
}

void BlastPlan::Expect(BombType type, Vector3 point) {
    const Blast blast(type, point);
    for (Block& block : blocks) block.health -= blast.DamageTo(block);
}
