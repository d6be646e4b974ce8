/*
 * Plays the game at length without a person: as a campaign over days, with damaged files, with
 * kills at random and with a monkey. Each helper runs to its end and returns a result, and the
 * tests judge only that. Counts of what was played, killed or visited are checked beside the
 * faults, so a run that did nothing does not pass.
 */
#include "engine/core/Enum.h"
#include "playtest/Campaign.h"
#include "playtest/Damage.h"
#include "playtest/Kills.h"
#include "playtest/Monkey.h"

#include <gtest/gtest.h>

namespace {

DriverOptions WithEverythingOn(uint64_t seed) {
    return {.seed = seed, .remoteConfig = Engine::AssetPath("config/example.json")};
}

// Takes the results of both Campaign and Monkey, which share these fields. Comparing with empty
// containers makes a failure print what was found.
void ExpectNothingAmiss(const auto& run) {
    EXPECT_EQ(run.notes.stuck, std::vector<std::string>{});
    EXPECT_EQ(run.notes.faults, std::set<std::string>{});
    EXPECT_EQ(run.errors, std::vector<std::string>{});
}

TEST(WholeGame, NineDaysOfPlayUnlockAndPayAndResetOnTime) {
    // Not const, since looking up a missing key in the maps below inserts a zero.
    Campaign::Result run = Campaign({}, {.levels = 9, .days = 9}).Run();
    ExpectNothingAmiss(run);
    EXPECT_EQ(run.played, 9);
    // Nine days have eight changes of day between them, hence 8 and not 9.
    EXPECT_EQ(run.resets, (Campaign::Resets{.days = 8, .weeks = 1, .months = 1}));
    EXPECT_EQ(run.notes.visits["MenuTournamentResults"], 1);
    using enum UnlockType;
    for (UnlockType type : {nav_talents, level_chests, nav_upgrades, fortune_wheel, nav_artifacts, daily_rewards}) {
        EXPECT_GT(run.notes.claimed[type], 0) << EnumName(type);
    }
}

TEST(WholeGame, APlayerWhoNeverHitsCanAlwaysTryAgain) {
    const Campaign::Result run = Campaign({}, {.levels = 3, .aim = LevelBot::Aim::sky}).Run();
    ExpectNothingAmiss(run);
    EXPECT_EQ(run.played, 3);
    EXPECT_EQ(run.won, 0);
}

TEST(WholeGame, DamagedFilesAndRepliesLeaveAGameThatStartsAndPlays) {
    const Damage::Result run = Damage({.seed = 7}).Run(200, 6);
    EXPECT_EQ(run.cases, 200);
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    std::set<std::string> done;
    // Keys read like "save file: cut short". The part before the colon says what was damaged, and
    // the set keeps each such name once.
    for (const auto& [kind, times] : run.kinds) done.insert(kind.substr(0, kind.find(':')));
    EXPECT_EQ(done, (std::set<std::string>{"ad events", "preferences.json", "remote configuration", "save file",
                                           "time replies"}));
    for (const char* kind :
         {"cut short", "flipped bytes", "a wrong type", "a short array", "a huge value", "a negative value"}) {
        EXPECT_TRUE(run.kinds.contains(fmt::format("save file: {}", kind))) << kind;
    }
}

TEST(WholeGame, ACampaignKilledAtRandomLosesNoWonLevelAndNeedsNoRepair) {
    const Kills::Result run = Kills("playtest", 3).Run(6, 3);
    EXPECT_EQ(run.kills, 6);
    EXPECT_EQ(run.failures, std::vector<std::string>{});
}

class WholeGameMonkey : public testing::TestWithParam<Monkey::Save> {};

TEST_P(WholeGameMonkey, LeavesAGameThatCanBePlayedOn) {
    const Monkey::Result run = Monkey(WithEverythingOn(2), GetParam()).Run(24'000);
    ExpectNothingAmiss(run);
    EXPECT_GT(run.screens.size(), 10u);
}

// Each value of the enum becomes a test named after it, so a new value is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(, WholeGameMonkey, testing::ValuesIn(enumValues<Monkey::Save>),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
