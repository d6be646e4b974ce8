/*
 * Pins the game's formulas for income, prices, experience and attack to known results, mostly by
 * writing the stage, level or talents into the saved data and asking the calculator.
 */
#include "framework/utils/NumberCalculator.h"

#include "support/SavedGameTest.h"

using Formulas = SavedGameTest;

TEST_F(Formulas, IncomePricesAndExperience) {
    Boot();
    const struct {
        int stage;
        double coins, designs;
    } incomes[] = {{0, 10, 2}, {100, 209, 3}, {1000, 2009, 21}, {25'000, 50'005, 501}, {60'000, 100'000, 1000}};
    for (const auto& [stage, coins, designs] : incomes) {
        DataProgress::data->stage_total_done = stage;
        // With -1 the stage comes from the saved data, while the designs get it as an argument.
        // The last row shows a ceiling: the slope of the rows before it would give about 120,000
        // coins.
        EXPECT_EQ(NumberCalculator::CoinsPerHour(-1), coins);
        EXPECT_EQ(NumberCalculator::DesignsPerHour(stage), designs);
    }
    for (const auto& [talent, price] : {std::pair{9, 15}, {10, 16}, {20, 20}, {100, 44}}) {
        EXPECT_EQ(NumberCalculator::GetTalentPrice(talent), price);
    }
    for (const auto& [level, exp] : {std::pair{1, 300}, {9, 400}, {25, 600}, {50, 900}, {99, 1400}, {500, 1500}}) {
        DataUser::data->user_level = level;
        EXPECT_EQ(NumberCalculator::GetUpgradeExp(), exp);
    }
}

// With the talents switched on, as they are without a talents screen; the remote records' tests switch them off.
TEST_F(Formulas, TalentsAndUpgradesAddAttack) {
    Boot();
    EXPECT_EQ(NumberCalculator::GetTalentValue(-3), 0);
    // The sum is 1 plus 100 steps of 1 + 299 * i / 10,000, so 101 + 299 * 4950 / 10,000 = 249.005.
    EXPECT_NEAR(NumberCalculator::GetTalentValue(100), 249.005, 1e-9);
    EXPECT_NEAR(NumberCalculator::GetBombAttack(BombType::gen, 10), 22.3455, 1e-9);
}

TEST_F(Formulas, RememberedSumsEqualAddingLevelByLevel) {
    Boot();
    // The level falls to 40 and then rises past its first value, so remembered sums are read back
    // as well as extended. Equality is exact, so the additions must run in the same order.
    for (const auto& [talents, level] : {std::pair{5000, 5000}, {5000, 40}, {5001, 12'000}}) {
        double talent = 1;
        for (int i = 0; i < talents; ++i) talent += NumberCalculator::Lerp(1, 300, i / 10'000.0);
        double attack = 20 + talent;
        for (int i = 0; i < level; ++i) attack += 20 * NumberCalculator::Lerp(0.1, 30, i / 10'000.0);
        DataUser::data->talents_upgrades = talents;
        EXPECT_EQ(NumberCalculator::GetBombAttack(BombType::ball, level), attack);
    }
}

// An empty range, as in a level without health, gives no share rather than a number that is none.
TEST(InverseLerp, ClampsAndGivesNothingForAnEmptyRange) {
    const struct {
        // A range may run backwards: 2.5 between 10 and 0 is -7.5 / -10 = 0.75.
        double min, max, value, share;
    } cases[] = {{0, 10, 5, 0.5}, {10, 0, 2.5, 0.75}, {0, 10, -1, 0}, {0, 10, 11, 1}, {5, 5, 5, 0}, {0, 0, 0, 0}};
    for (const auto& [min, max, value, share] : cases)
        EXPECT_EQ(NumberCalculator::InverseLerp(min, max, value), share) << min << " " << max << " " << value;
}
