/*
 * Guards the difficulty of the levels. Some tests measure real levels or play a fresh save, while
 * the others feed LevelBalance and FindUnrest made-up cases, to show that the measures themselves
 * can tell good from bad.
 */
#include <gtest/gtest.h>

#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Campaign.h"
#include "playtest/LevelChoice.h"
#include "playtest/LevelSurvey.h"

namespace {

TEST(Balance, ASampleOfLevelsStandsAndIsWorthPlaying) {
    const LevelSurvey survey({});
    int heard = 0;
    survey.Measure(LevelSurvey::Sample(survey.levels(), 3), 2, [&](const auto& level, const LevelBalance& balance) {
        ++heard;
        EXPECT_FALSE(balance.IsUnstable() || balance.IsUnwinnable() || balance.IsTrivial())
            << level.name << ": " << balance.Describe();
    });
    // The expectations stand inside the callback, so they count only if it ran for each sampled
    // level.
    EXPECT_EQ(heard, 3);
}

TEST(Balance, AFreshSaveWinsItsFirstFiveLevels) {
    const Campaign::Result run = Campaign({}, {.levels = 5}).Run();
    EXPECT_EQ(run.played, 5);
    EXPECT_EQ(run.won, 5) << "a new player loses early";
}

TEST(Balance, TheMedianKindMakesALevelTrivialAndAnyKindUnwinnable) {
    // Each kind has 15 bombs. Sorted, the first case is 4, 4, 4, 15, 15 with median 4, which is
    // trivial; the second is 1, 4, 5, 15, 15 with median 5, which is not, though its mean is
    // lower. A single 0 makes the third unwinnable, while needing all 15 does not.
    const struct {
        std::array<int, mainBombKinds> needed;
        bool trivial, unwinnable;
    } cases[] = {{{4, 15, 4, 4, 15}, true, false}, {{4, 15, 5, 1, 15}, false, false}, {{2, 0, 9, 2, 9}, false, true}};
    for (const auto& [needed, trivial, unwinnable] : cases) {
        LevelBalance balance;
        for (size_t i = 0; i < needed.size(); ++i) balance.kinds[i] = {.bombs = 15, .needed = needed[i]};
        EXPECT_EQ(balance.IsTrivial(), trivial) << balance.Describe();
        EXPECT_EQ(balance.IsUnwinnable(), unwinnable) << balance.Describe();
    }
}

TEST(Balance, TheSurveyNoticesAScratchAndAFall) {
    Driver driver;
    StartLevel(driver, {.steady = true});
    ObjectBreak& block = *LevelManager::Instance->CurLvlInfo()->Breaks().front();
    block.Damage(0.01, false);
    EXPECT_EQ(LevelSurvey::FindUnrest(driver, 0.1f), "something was hurt");
    block.FallDown();
    // The block is already scratched, yet the fall must be what is reported now.
    EXPECT_TRUE(LevelSurvey::FindUnrest(driver, 0.1f).ends_with("fell"));
}

}  // namespace
