/*
 * Runs the pools of blasts, dust, debris and damage numbers on a bare engine, without the rest of
 * the game. A call to a manager takes an item from the pool of its kind, and the test then finds
 * that item by the pool's node name and its index. Frames are stepped by hand, so lifetimes can be
 * measured exactly. The damage numbers take their scale from the attack effect range in the
 * session data.
 */
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldText.h"
#include "framework/data/SessionData.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/TextInfoLogic.h"

#include <gtest/gtest.h>

namespace {

class EffectsTest : public testing::Test {
protected:
    Node& Item(std::string_view pool, int index) { return *root.Find(pool)->children()[size_t(index)]; }

    Engine engine;
    Node& root = Node::Create("Effects");
    // Added before the two managers because the numbers are sized by the range it holds.
    SessionData& session = root.Add<SessionData>();
    ParticleManager& particles = root.Add<ParticleManager>();
    TextInfoLogic& texts = root.Add<TextInfoLogic>();
};

TEST_F(EffectsTest, AFullPoolRestartsItsOldestItemButDustWaits) {
    // Runs once more than the pool has items, in frames so short that none has finished. The last
    // blast therefore lands on item 0 and moves it, whereas the last dust is dropped and item 0
    // stays at 0.
    for (int i = 0; i <= ParticleManager::maxCount; ++i) {
        particles.PlayBoom({i, 0, 0}, BombType::gen, 2);
        particles.PlayParticle({i, 0, 0}, EffectType::dust);
        engine.Frame(0.01f);
    }
    EXPECT_EQ(Item("Sticky blast", 0).position().x, ParticleManager::maxCount);
    EXPECT_EQ(Item("Sticky blast", 0).scale().x, 2);
    EXPECT_EQ(Item("Dust", 0).position().x, 0);

    // In 1.25 seconds the dust has run out, so its first item is free to be played again.
    for (int i = 0; i < 5; ++i) engine.Frame(0.25f);
    particles.PlayParticle({50, 0, 0}, EffectType::dust);
    EXPECT_EQ(Item("Dust", 0).position().x, 50);
}

TEST_F(EffectsTest, TheImpactBlastIsDrawnAtTheBallsSizeOnANodeOfTheBallsScale) {
    for (float scale : {1.f, 2.f}) particles.PlayBoom({}, BombType::ball, scale);
    for (int i : {0, 1}) {
        const Node& item = Item("Impact blast", i);
        EXPECT_FLOAT_EQ(item.scale().x, float(i + 1));
        // The ball's particles are drawn 1.7 times as large as their node, so the two scales give
        // 1.7 and 3.4.
        EXPECT_FLOAT_EQ(item.GetInChildren<ParticleSystem>()->node().scale().x, 1.7f * float(i + 1));
    }
}

TEST_F(EffectsTest, DebrisIsSizedByItsCellWithAFloor) {
    particles.PlayBreak({}, {}, nullptr, MeshBuilder().Box({}, Vector3{0.1f}).Build());
    particles.PlayBreak({}, {}, nullptr, MeshBuilder().Box({}, {4, 6, 12}).Build());
    engine.Frame(0.01f);
    // The tiny box gets the floor of 3. The other gets half its diagonal: the square root of 16 +
    // 36 + 144 is 14, and half of that is 7. Crumbs range from 0.45 of the size up to the whole of
    // it.
    for (const auto& [index, size] : {std::pair(0, 3.0f), std::pair(1, 7.0f)}) {
        const ParticleSystem& crumbs = *Item("Debris", index).Get<ParticleSystem>();
        EXPECT_FLOAT_EQ(crumbs.settings.size.min, 0.45f * size);
        EXPECT_FLOAT_EQ(crumbs.settings.size.max, size);
        EXPECT_GT(crumbs.particleCount(), 0);
    }
}

TEST_F(EffectsTest, ANumberGrowsAndLastsWithTheHit) {
    session.PlayerAttackEffectMin = 100;
    session.PlayerAttackEffectMax = 300;
    const struct {
        double damage;
        bool lethal, heal;
        const char* text;
        float fontSize;
        int order;
        float seconds;
    } cases[] = {{20, false, false, "-20", 46, 16, 0.29f},
                 {0.26, false, false, "-0.26", 46, 16, 0.29f},
                 {200, false, true, "+200", 75, 24, 0.44f},
                 {20, true, false, "-20", 104, 32, 1}};
    for (int index = 0; const auto& hit : cases) {
        texts.ShowDamage(DamageType::generic, {0, 40, 0}, hit.damage, hit.lethal, hit.heal);
        Node& item = Item("generic", index++);
        const WorldText& text = *item.GetInChildren<WorldText>();
        EXPECT_EQ(text.text(), hit.text);
        EXPECT_EQ(text.fontSize, hit.fontSize);
        EXPECT_EQ(text.sortingOrder, hit.order);
        float shown = 0;
        // Counts the time until the text stops, with a limit of 2 seconds so that one that does
        // not stop fails the check instead of hanging the test.
        for (; text.running() && shown < 2; shown += 0.01f) engine.Frame(0.01f);
        EXPECT_NEAR(shown, hit.seconds, 0.02f);
        EXPECT_EQ(item.position(), TextInfoLogic::HidePos);
    }
}

TEST_F(EffectsTest, EachHitHasANumberOfItsOwnSizedByThatHitAlone) {
    session.PlayerAttackEffectMin = 100;
    session.PlayerAttackEffectMax = 300;
    texts.ShowDamage(DamageType::generic, {0, 40, 0}, 20, false, false);
    texts.ShowDamage(DamageType::generic, {0, 40, 0}, 250, false, false);
    const WorldText &first = *Item("generic", 0).GetInChildren<WorldText>(),
                    &second = *Item("generic", 1).GetInChildren<WorldText>();
    EXPECT_EQ(first.text(), "-20");
    EXPECT_EQ(first.fontSize, 46);
    EXPECT_EQ(second.text(), "-250");
    // 250 is three quarters of the way from 100 to 300. The earlier hit of 20 adds nothing to it,
    // and the first number keeps its own size.
    EXPECT_EQ(second.fontSize, 46 + 0.75f * 58);
    EXPECT_TRUE(first.keepsClear && second.keepsClear) << "the screen keeps them apart";
}

TEST_F(EffectsTest, ANumberWaitsOutAPauseWhereItStands) {
    texts.ShowDamage(DamageType::generic, {0, 40, 0}, 20, false, false);
    engine.Frame(0.01f);
    const Node& item = Item("generic", 0);
    const float height = item.position().y;
    // Frames of zero length, as in a pause: a number that moved or aged by frames and not by time
    // would drift or vanish here.
    for (int frame = 0; frame < 120; ++frame) engine.Frame(0);
    EXPECT_EQ(item.position().y, height);
    EXPECT_NE(item.position(), TextInfoLogic::HidePos);
}

}  // namespace
