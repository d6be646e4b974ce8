/*
 * Throws bombs in the running game and checks what the bomb stacks, the pools and the session
 * counters say afterwards. A test starts a level with chosen stacks, throws through BombManager or
 * through the bot, lets the driver advance the game's time, and then reads the shared singletons.
 * Two counters of a stack carry most of the checks: bombCount drops at the throw, bombLeft when
 * the bomb has gone off. Between the two lie the fuses, flights and chained blasts, so a level is
 * out of bombs later than its last throw.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/effects/Explosions.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "framework/data/DataBombs.h"
#include "framework/data/DataCurrency.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "gameplay/bombs/Bomb.h"
#include "gameplay/bombs/BombChangeManager.h"
#include "gameplay/bombs/BombChanger.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Driver.h"
#include "playtest/LevelBot.h"
#include "playtest/LevelChoice.h"
#include "ui/creative/CreativeTopMenu.h"

namespace {

using enum BombType;

BombManager& Bombs() {
    return *BombManager::Instance;
}

/// Those that are out of their pool, and not stuck to anything.
std::vector<IBomb*> LooseBombs() {
    // Inactive nodes are left out by default, which is what hides the pooled bombs. A stuck bomb
    // is missing because it hangs under the node it hit instead of under the manager.
    return Bombs().node().GetAllInChildren<IBomb>();
}

class BombsTest : public testing::Test {
protected:
    // No time passes between the throws, so several of them are in flight together before the game
    // takes its next step.
    void ThrowUp(int times = 1) {
        for (int i = 0; i < times; ++i) Bombs().SetBomb(Axis::up);
    }

    const Vector3 wall{0, 55, 0};  ///< Inside the first level's house.
    Driver driver;
    // Declared after the driver because it is built from a reference to it.
    LevelBot bot{driver};
};

TEST_F(BombsTest, EveryKindGoesOffNearWhereThePlayerTapped) {
    for (BombType type : {gen, black, ball, mul, rocket}) {
        SCOPED_TRACE(EnumName(type));
        StartLevel(driver, {.bombs = {{type, 15}}});
        const Vector3 eye = Camera::main()->node().position();
        // The target lies inside the house, so the ray from the camera finds the point on the
        // surface that a bomb would really meet. Later distances are measured from there.
        const Vector3 tapped = Physics::Instance->Raycast({eye, wall - eye}, 1000, Layers::maskPutBomb)->point;
        ASSERT_TRUE(bot.ThrowAt(wall));
        // Fetched while the bomb is still loose: a sticky one leaves this list as soon as it hits.
        // The reference stays good through the blast, since the bomb goes back to its pool instead
        // of being destroyed.
        const IBomb& bomb = *LooseBombs().at(0);
        if (type == gen) {
            driver.Run(3);
            EXPECT_TRUE(LooseBombs().empty()) << "it sticks";
            const Node& bombNode = bomb.BombObject();
            const Vector3 middle = bombNode.position();
            // The bomb's parent is now the piece of wall it hit. The nearest point of that
            // collider lies within half a unit of the bomb's middle, so it neither floats nor
            // sinks in.
            EXPECT_LT(glm::distance(bombNode.parent()->Get<Collider>()->ClosestPoint(middle), middle), 0.5f)
                << "on the wall's face";
            EXPECT_EQ(SessionData::data->DamageReceived, 0) << "and waits";
            ASSERT_TRUE(bot.Detonate());
        }
        // One of the 15 bombs has gone off. The limit of 3.1 seconds leaves room for the timed
        // kinds, whose fuses still burn after 2 seconds.
        ASSERT_TRUE(driver.RunUntil([] { return Bombs().GameBombs()[0].bombLeft == 14; }, 3.1f));
        EXPECT_GT(SessionData::data->DamageReceived, 0);
        const Node& boom = *ParticleManager::Instance->node().Find(Explosions::Of(type).name)->children()[0];
        EXPECT_EQ(boom.scale().x, 1) << "at the bomb's own scale";
        // The fused kinds slide down the wall while they burn.
        EXPECT_LT(glm::distance(bomb.BombPosition(), tapped), type == black || type == mul ? 28 : 8);
        // Kinds without a trail skip this. For the others the trail must stop growing but keep its
        // points and go on running, so the bomb's node has to outlive the blast for a moment; the
        // second that follows is enough for its return to the pool.
        if (const Node* beside = bomb.BombObject().Find("Trail")) {
            const Trail& trail = *beside->Get<Trail>();
            EXPECT_TRUE(!trail.emitting && !trail.empty() && trail.running()) << "the trail fades";
        }
        driver.Run(1);
        EXPECT_TRUE(LooseBombs().empty());
    }
}

TEST_F(BombsTest, TheChainTakesInLateBombsAndOnlyThenIsThePlayerOut) {
    StartLevel(driver, {.bombs = {{gen, 3}}});
    ThrowUp(2);
    // Starts a chain that sets off one bomb after another. The first goes in the next step,
    // leaving 1 placed; the third and last bomb joins late and makes it 2. After 0.15 seconds 1 is
    // left, and 0.12 seconds later none, which is when the player counts as out.
    Bombs().ExplodeBombs();
    driver.Step();
    EXPECT_EQ(Bombs().BombPlacedCount(), 1);
    ThrowUp(2);
    EXPECT_EQ(Bombs().BombPlacedCount(), 2) << "the fourth throw has no bomb";
    driver.Run(0.15f);
    EXPECT_EQ(Bombs().BombPlacedCount(), 1);
    EXPECT_FALSE(Bombs().IsLast());
    driver.Run(0.12f);
    EXPECT_TRUE(Bombs().IsLast());
    EXPECT_TRUE(GameLogic::Instance->IsNoBombs());
}

TEST_F(BombsTest, StacksFollowEachOtherBarrelsNeverKeepALevelAliveAndAReviveRefills) {
    StartLevel(driver, {.bombs = {{gen, 1}, {black, 3}, {barrel, 2}}});
    ThrowUp();
    EXPECT_EQ(Bombs().CurrentBombStack(), 0) << "the empty sticky stack keeps its detonator";
    Bombs().SelectBombID(1);
    // These three throws empty the timed stack. The choice then returns to the sticky stack, whose
    // bomb still waits for the detonator, and does not pass on to the barrels.
    ThrowUp(3);
    EXPECT_EQ(Bombs().CurrentBombStack(), 0);
    Bombs().ExplodeBombs();
    driver.Run(2);
    // Choosing the barrels has no effect once the other stacks are empty, and the two that remain
    // do not stop IsLast from being true.
    Bombs().SelectBombID(2);
    EXPECT_EQ(Bombs().CurrentBombStack(), 0);
    EXPECT_TRUE(Bombs().IsLast());
    EXPECT_FALSE(GameLogic::Instance->IsNoBombs()) << "the fuses are still burning";
    // Together with the 2 seconds above this makes 3.1 since the timed bombs were thrown, enough
    // for their fuses to end.
    driver.Run(1.1f);
    EXPECT_TRUE(GameLogic::Instance->IsNoBombs());

    Bombs().ReviveRetry(0.5f);
    EXPECT_FALSE(Bombs().IsLast());
    // Half of the 1 sticky bomb comes out as 1 and half of the 3 timed ones as 2, while the
    // barrels, none of them thrown, are still 2. Both counters must agree again, or the level
    // would wait for bombs that do not exist.
    for (const auto& [id, count] : {std::pair{0, 1}, {1, 2}, {2, 2}}) {
        EXPECT_EQ(Bombs().GameBombs()[id].bombCount, count);
        EXPECT_EQ(Bombs().GameBombs()[id].bombLeft, count);
    }
}

TEST_F(BombsTest, AReviveAfterARingsExtraBombsStillWaitsForItsOwn) {
    StartLevel(driver, {.bombs = {{black, 1}}});
    ThrowUp();
    // This form of SetBomb takes nothing from the stack and adds nothing to bombLeft, yet each
    // blast is still subtracted. One charged and three extra bombs take it from 1 to 1 - 4 = -3.
    for (int i = 0; i < 3; ++i) Bombs().SetBomb(black, Bombs().BombThrowStartPos(), Axis::up * 80.f);
    ASSERT_TRUE(driver.RunUntil([] { return Bombs().GameBombs()[0].bombLeft == -3; }, 3.1f));
    // Even a share of 0 gives one bomb. bombLeft has to be set to 1, not raised by 1: from -3 it
    // would reach -2, and the level would be over before the new bomb had gone off.
    Bombs().ReviveRetry(0);
    EXPECT_EQ(Bombs().GameBombs()[0].bombLeft, 1);
}

TEST_F(BombsTest, TheReviveOfferWaitsUntilNothingHasBeenHurtForAWhile) {
    StartLevel(driver, {.bombs = {{black, 1}}});
    GameLogic& logic = *GameLogic::Instance;
    ThrowUp();
    ASSERT_TRUE(driver.RunUntil([&] { return logic.IsNoBombs(); }, 3.1f));
    driver.Run(1.2f);
    // Restarts the wait. Without that the offer would have come soon after the first 1.2 seconds;
    // now it comes between 1.2 and 1.3 seconds after this damage.
    logic.ApplyDamage(1);
    driver.Run(1.2f);
    EXPECT_FALSE(logic.IsPaused());
    driver.Run(0.1f);
    EXPECT_TRUE(logic.IsPaused());
}

TEST_F(BombsTest, ThePoolGoesRoundAndAnExtraBombIsAwaitedButNotCharged) {
    StartLevel(driver, {.bombs = {{black, 60}}});
    // A chance of 100 doubles every throw. The first one puts 2 bombs in the air, takes 1 from
    // bombCount (60 to 59) and raises bombLeft from 60 to 61, as the extra bomb must be waited for
    // too.
    RandomManager::InitChance(ChanceType::chance_2x_count, 100);
    ThrowUp();
    EXPECT_EQ(LooseBombs().size(), 2u);
    EXPECT_EQ(Bombs().SelectedStack().bombCount, 59);
    EXPECT_EQ(Bombs().SelectedStack().bombLeft, 61);
    // All 60 throws ask for 120 bombs, but the pool holds 100, so 20 slots are reused while their
    // bombs still burn. Those bombs must be counted off as well, or IsNoBombs would stay false.
    ThrowUp(59);
    EXPECT_EQ(LooseBombs().size(), 100u);
    EXPECT_TRUE(driver.RunUntil([] { return GameLogic::Instance->IsNoBombs(); }, 4)) << "also with slots taken twice";
}

TEST_F(BombsTest, TheExtraBombOfAStacksLastThrowLeavesTheBombsInFlightAlone) {
    StartLevel(driver, {.bombs = {{black, 2}, {ball, 5}}});
    RandomManager::InitChance(ChanceType::chance_2x_count, 100);
    ThrowUp(2);
    // Thrown after the charge had moved on to the balls, it would take the slot of the first timed bomb, still burning.
    EXPECT_EQ(LooseBombs().size(), 4u);
}

TEST_F(BombsTest, AThrownBarrelIsPaidAtOnceSurvivesItsFallAndIsSetOffByABlast) {
    StartLevel(driver, {.bombs = {{ball, 15}, {barrel, 2}}});
    // A point at height 0, at 0.6 of the camera's horizontal distance from the origin, so the
    // barrel lands in front of the house.
    const Vector3 field = Camera::main()->node().position() * Vector3{0.6f, 0, 0.6f};
    for (int round = 1; round <= 2; ++round) {
        Bombs().SelectBombID(1);
        Bombs().SetBomb(field - Bombs().BombThrowStartPos());
        // The saved count drops at the throw itself, before the barrel has landed: 1 after the
        // first round, 0 after the second.
        EXPECT_EQ(DataBombs::data->bomb_type_count[barrel], 2 - round);
        driver.Run(5);
        EXPECT_EQ(SessionData::data->GameRedBarrelsUsed, 0);
        // A ball dropped on the lying barrel sets it off, whatever kind is in hand.
        Bombs().SetBomb(ball, LooseBombs().at(0)->BombPosition() + Vector3{0, 9, 0}, Axis::up * -200.f);
        driver.Run(0.5f);
        // The exchange also sets the counter back to 0, which the check after the second round's
        // fall depends on.
        EXPECT_GE(std::exchange(SessionData::data->GameRedBarrelsUsed, 0), 1);
        // Clears the field for the next round, where the first loose bomb is taken to be the
        // barrel just thrown.
        Bombs().ResetBombs();
        GameLogic::Instance->PrepareGame();
    }
}

TEST_F(BombsTest, AResetAfterABombWasDestroyedBuildsEveryPoolAfresh) {
    StartLevel(driver, {.bombs = {{black, 15}}});
    const std::vector<IBomb*> before = Bombs().node().GetAllInChildren<IBomb>(Inactive::include);
    // A Ref turns false when its object is destroyed. This bomb is not the one destroyed below, so
    // a false Ref later means that its pool was replaced and not just refilled.
    const Ref<IBomb> untouched = *std::ranges::find(before, gen, &IBomb::BombType);
    before.back()->BombObject().Destroy();
    driver.Run(0.1f);
    Bombs().ResetBombs();
    EXPECT_FALSE(untouched) << "every pool is built again";
    for (BombType type : enumValues<BombType>) {
        EXPECT_EQ(std::ranges::count(Bombs().node().GetAllInChildren<IBomb>(Inactive::include), type, &IBomb::BombType),
                  100)
            << EnumName(type);
    }
    // A second reset, now with whole pools, must leave them fit for use: the next throw yields one
    // bomb, which goes off and is counted.
    Bombs().ResetBombs();
    ThrowUp();
    EXPECT_EQ(LooseBombs().size(), 1u);
    EXPECT_TRUE(driver.RunUntil([] { return Bombs().GameBombs()[0].bombLeft == 14; }, 3.1f));
}

TEST_F(BombsTest, WithEveryKindInTheCreativeModeTheRocketsAreNoBarrelsAndAreAwaited) {
    StartLevel(driver);
    // Set before the reset and the preparation, so that the stacks are built with every kind in
    // them.
    CreativeTopMenu::IsCreativeActive = CreativeTopMenu::AllBombs = true;
    Bombs().ResetBombs();
    Bombs().PrepareBombs();
    Bombs().ActivateBombThrow();
    driver.Run(0.5f);
    // A view of the manager's own stacks, not a copy, so the conditions below see bombLeft change
    // while the game runs.
    const auto stacks = Bombs().GameBombs();
    ASSERT_EQ(stacks.back().bombType, rocket);
    // The sticky bombs must have gone off, or their stack would still be chosen for its detonator.
    ThrowUp(stacks[0].bombCount);
    Bombs().ExplodeBombs();
    ASSERT_TRUE(driver.RunUntil([] { return Bombs().BombPlacedCount() == 0; }, 10));
    Bombs().SelectBombID(1);
    // Selecting stack 1 is enough, as the choice moves on when a stack runs empty. ThrowUp takes
    // the count by value, so it throws the full number although bombCount falls meanwhile.
    for (int id = 1; id < 4; ++id) ThrowUp(stacks[id].bombCount);
    EXPECT_EQ(Bombs().CurrentBombStack(), 4);
    EXPECT_FALSE(Bombs().IsLast());

    const auto landed = [&] { return std::ranges::all_of(stacks.first(4), [](auto& s) { return s.bombLeft < 1; }); };
    // Everything but the rockets has to be finished first. After that, whatever keeps IsNoBombs
    // false can only be a rocket in flight.
    ASSERT_TRUE(driver.RunUntil(landed, 30));
    ThrowUp(stacks[4].bombCount);
    EXPECT_TRUE(Bombs().IsLast());
    driver.Step();
    EXPECT_FALSE(GameLogic::Instance->IsNoBombs()) << "the rockets are still flying";
    EXPECT_TRUE(driver.RunUntil([] { return GameLogic::Instance->IsNoBombs(); }, 10));
}

TEST(BombStacks, ARocketLevelOffersNoBarrelsThatCouldNeverReachTheTown) {
    DriverOptions options;
    // The mode must be in the options before the driver is built, which is why this test does
    // without the fixture.
    options.scene.LevelMode = LvlMode::rocket;
    Driver driver(options);
    StartLevel(driver, {.bombs = {{rocket, 15}, {barrel, 2}}});
    Bombs().SelectBombID(1);
    EXPECT_EQ(Bombs().CurrentBombStack(), 0);
}

TEST_F(BombsTest, TheEmptyBarrelSlotGivesBarrelsThreeTimesADay) {
    StartLevel(driver, {.bombs = {{ball, 15}, {barrel, 0}}});
    DataCurrency::data->currencies[GameCurrencyType::skipits] = 10;
    // Empties the saved barrels, lets the stack take that over, and then selects the empty slot as
    // a tap would. What the stack holds afterwards is what the tap gave.
    const auto barrelsAfterTap = [] {
        DataBombs::data->bomb_type_count[barrel] = 0;
        Bombs().RefreshBarrels();
        Bombs().SelectBombID(1);
        return Bombs().GameBombs().back().bombCount;
    };
    // Three taps give 5 barrels apiece and the fourth gives none, until the event for a new day
    // makes the gift available again.
    for (int expected : {5, 5, 5, 0}) EXPECT_EQ(barrelsAfterTap(), expected);
    EventsManager::Instance->TriggerEvent(EventName::NewDay);
    EXPECT_EQ(barrelsAfterTap(), 5);
}

TEST_F(BombsTest, ThrowsAndBlastsCreateNothing) {
    // Collects from the active scene and from the scene of the current level. The set drops
    // duplicates and is sorted, which set_difference needs for both of its inputs.
    const auto components = [] {
        std::vector<Component*> all = Scenes::Instance->activeScene().GetAllInChildren<Component>(Inactive::include);
        std::ranges::copy(
            LevelManager::Instance->CurLvlInfo()->node().scene().GetAllInChildren<Component>(Inactive::include),
            std::back_inserter(all));
        return std::set<Component*>(all.begin(), all.end());
    };
    for (BombType type : {gen, black, ball, mul, rocket}) {
        SCOPED_TRACE(EnumName(type));
        StartLevel(driver, {.bombs = {{type, 15}, {barrel, 2}}});
        // Taken once the level has started, so whatever the start itself builds is not counted as
        // new.
        const std::set<Component*> before = components();
        Bombs().SelectBombID(1);
        Bombs().SetBomb(Camera::main()->node().position() * Vector3{0.6f, 0, 0.6f} - Bombs().BombThrowStartPos());
        driver.Run(3);
        // A ball dropped on the lying barrel sets it off, whatever kind is in hand.
        Bombs().SetBomb(ball, LooseBombs().at(0)->BombPosition() + Vector3{0, 9, 0}, Axis::up * -200.f);
        // The run stands in the loop's step, so 0.7 seconds pass after every throw, the last one
        // included.
        for (int turn = 0; turn < 3; ++turn, driver.Run(0.7f)) ASSERT_TRUE(bot.Throw());
        if (Bombs().BombPlacedCount() > 0) {
            ASSERT_TRUE(bot.Detonate());
        }
        driver.Run(3);
        EXPECT_GT(SessionData::data->GameRedBarrelsUsed, 0) << "the barrel went off too";
        std::vector<Component*> created;
        std::ranges::set_difference(components(), before, std::back_inserter(created));
        // The message is evaluated only if the check fails, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(created.empty()) << created.size() << " new, the first on " << created.front()->node().name();
    }
}

TEST(BombRings, MultiplyOrEnlargeTheBombThatIsThrownThrough) {
    for (bool multiplies : {true, false}) {
        DriverOptions options;
        options.scene.ActiveChanger = options.scene.ShowScales = true;
        options.scene.ShowMultipliers = multiplies;
        Driver driver(options);
        StartLevel(driver, {.bombs = {{black, 15}}});
        const BombChanger& ring = *BombChangeManager::Instance->node().GetInChildren<BombChanger>();
        ASSERT_TRUE(driver.RunUntil([&] { return ring.IsOpen(); }, 4.5f));
        LevelBot(driver).ThrowAt(ring.node().position());
        const Bomb& bomb = *Bombs().node().GetInChildren<Bomb>();
        ASSERT_TRUE(driver.RunUntil([&] { return !ring.IsOpen(); }, 1));
        // MulCount() is the total in flight, with the thrown bomb included. A ring that enlarges
        // leaves that one bomb alone in the air.
        EXPECT_EQ(std::ssize(LooseBombs()), multiplies ? ring.MulCount() : 1);
        // The plain radius is 20. A ring with a Scale() of 2 would make it 20 * 2 * 0.75 = 30.
        EXPECT_FLOAT_EQ(bomb.Radius(), multiplies ? 20 : 20 * ring.Scale() * 0.75f);
        EXPECT_EQ(Bombs().SelectedStack().bombLeft, 15);
        // The bomb returns to the pool and must lose its enlarged radius there, or a later throw
        // would start with it.
        Bombs().ResetBombs();
        EXPECT_EQ(bomb.Radius(), 20);
    }
}

}  // namespace
