/*
 * Checks how the share of the real attack that a bomb is granted follows the saved counters, and
 * how it changes after a struggle or a jump in the stored attack. The tests write the saved fields
 * directly, call the manager's static methods and read the outcome back through Share.
 */
#include "gameplay/difficulty/DifficultyManager.h"

#include "framework/data/SaveComponents.h"
#include "framework/utils/NumberCalculator.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

using Difficulty = DifficultyManager;

struct DifficultyManagerTest : testing::Test {
    /// The sticky bomb's entry, as a share of its real attack.
    static double Share(Difficulty::Entry entry) {
        return DataDifficulty::data->bombsAttack[0][entry] / NumberCalculator::GetBombAttack(BombType::gen, -1);
    }

    Driver driver;
    // Bound after driver has been built, since members are initialised in the order of their
    // declaration.
    DataDifficulty& saved = *DataDifficulty::data;
};

TEST_F(DifficultyManagerTest, TheCatchUpRateFollowsTheCycles) {
    const struct {
        int levels, biggerLeft, payWallLeft, purchaseLeft;
        // With five levels done, clearing only the first counter lifts the rate from 0.3 to 0.65,
        // and clearing both lifts it to 0.9.
        double rate;
    } cases[] = {{4, 0, 0, 0, 0.2}, {5, 1, 1, 0, 0.3}, {5, 0, 1, 0, 0.65}, {5, 0, 0, 0, 0.9}, {5, 3, 0, 2, 0.45}};
    for (const auto& c : cases) {
        DataProgress::data->level_total_done = c.levels;
        saved.biggerIncreaseLeft = c.biggerLeft;
        saved.payWallLvlsLeft = c.payWallLeft;
        saved.iapPurchasedDecrease = c.purchaseLeft;
        // Wipes the entries of the previous case, so the sync can't build on them.
        saved.bombsAttack[0].Fill(0);
        Difficulty::SyncBombsAttack();
        EXPECT_NEAR(Share(Difficulty::difficultyAttack), c.rate, 1e-6);
    }
}

TEST_F(DifficultyManagerTest, AStruggleFallsBackAndAWeakerBombIsRepaired) {
    EXPECT_NEAR(Share(Difficulty::difficultyAttack), 0.2, 1e-6);
    Difficulty::RefreshDifficultyValues();
    Difficulty::SyncBombsAttack();
    saved.decreaseDifficulty = true;
    Difficulty::RefreshDifficultyValues();
    EXPECT_NEAR(Share(Difficulty::difficultyAttack), 0.2 * 0.3, 1e-6);
    EXPECT_EQ(std::pair(saved.biggerIncreaseLeft, saved.payWallLvlsLeft), std::pair(4, 24));

    saved.bombsAttack[0][Difficulty::realAttack] *= 50;
    Difficulty::VerifyPlayerAttack();
    // 0.7 + 0.3 * 0.2 makes 0.76, up from the 0.06 that the struggle left.
    EXPECT_NEAR(Share(Difficulty::difficultyAttack), 0.7 + 0.3 * 0.2, 1e-6);
    EXPECT_NEAR(Share(Difficulty::fallbackAttack), 0.5, 1e-6);
}

}  // namespace
