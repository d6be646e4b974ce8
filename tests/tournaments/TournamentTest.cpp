/*
 * Checks the weekly leagues from the calendar up to the screens. `driver` runs the game and moves
 * its clock; a test plants ranks, scores or rewards in the saved data, lets days pass and then
 * closes the result popups or reads labels. Weeks end on Mondays and can move the player between
 * leagues; a new season puts the player back in the first one. Closing a week needs network time,
 * so some tests switch it off to see what waits and what is kept. Leagues and positions count from
 * zero, while the screens show places from one.
 */
#include "tournaments/TournamentManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Control.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "framework/random/RandomManager.h"
#include "framework/time/TimeManager.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "tournaments/LeagueClimb.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/NicknameGenerator.h"
#include "tournaments/TournamentItem.h"
#include "ui/frame/MenuScreen.h"
#include "ui/home/MenuHelp.h"
#include "ui/level/MenuFinished.h"

#include <gtest/gtest.h>

using std::chrono::days;

namespace {

TEST(SeasonDatesTest, SeasonsStartOnTheNearestMondayAndWeeksCountFromJune) {
    // A calendar for 2026 covers the seasons up to the one that ends on 1 March 2027. That closing
    // midnight still counts as season 11; the day after is outside and gives -1.
    const SeasonDates calendar(2026);
    // 1 June 2024 is a Saturday, so season 1 starts on Monday 3 June. 1 September 2026 is a
    // Tuesday, so season 10 starts the day before, on 31 August.
    const std::pair<DateTime, int> seasons[] = {{{2024, 6, 2, 23, 59, 59}, 0}, {{2024, 6, 3}, 1},  {{2024, 9, 1}, 1},
                                                {{2026, 8, 31}, 10},           {{2027, 3, 1}, 11}, {{2027, 3, 2}, -1}};
    for (const auto& [date, number] : seasons)
        EXPECT_EQ(calendar.GetCurrentSeasonNumber(date), number) << date.ToString();
    EXPECT_EQ(SeasonDates::GetCurrentWeek({2024, 6, 9, 23, 59}), 0);
    // This is 212 days after 3 June 2024, and 212 / 7 gives 30 whole weeks.
    EXPECT_EQ(SeasonDates::GetCurrentWeek({2025, 1, 1}), 30);
    // The day before the count starts gives -1, where a plain integer division of -1 by 7 would
    // give 0.
    EXPECT_EQ(SeasonDates::GetCurrentWeek({2024, 6, 2}), -1);
}

TEST(LeagueScreenTest, TheLastSeasonOfTheCalendarEndsOnItsSundayInTheZonesWholeHours) {
    // Kolkata is five and a half hours ahead of UTC; the half hour is left out of the label.
    const std::pair<const char*, const char*> zones[] = {{"Asia/Kolkata", "UTC+5"}, {"America/New_York", "UTC-5"}};
    for (const auto& [zone, offset] : zones) {
        Driver driver{{.start = DriverOptions::Start::home,
                       .prepare = Unlocks::All,
                       .now = std::chrono::sys_days{std::chrono::year{2027} / 12 / 15} + std::chrono::hours{12},
                       .timeZone = zone}};
        driver.Tap("MenuHome/tournaments");
        driver.Run(0.5f);
        // Its end is the stroke of Monday 28 February.
        EXPECT_TRUE(driver.Shows(fmt::format("Ends: 27 Feb 2028 24:00 ({})", offset))) << zone;
    }
}

/// It starts on Wednesday 12 May; the next season starts on Monday 31 May.
struct TournamentTest : testing::Test {
    static DataTournaments& saved() { return *DataTournaments::data; }
    static double Gems() { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems); }

    // Leaves with `score` saved and starts the game again `away` later, so a week that ended in
    // between is closed by the new start if there is network time.
    void ComeBackAfter(days away, int score) {
        saved().score = score;
        saved().Save();
        driver.Restart(Driver::Exit::quit, away);
    }
    // Taps through the result popups and returns how many there were: one for the week, and a
    // second if a season ended too.
    int CloseResults() {
        int popups = 0;
        for (; driver.CanTap("MenuTournamentResults/Continue"); ++popups) {
            driver.Tap("MenuTournamentResults/Continue");
            driver.Run(0.5f);
        }
        // A timed offer may have come up in the meantime.
        if (driver.CanTap("MenuSpecialOffers/Close")) driver.Tap("MenuSpecialOffers/Close");
        return popups;
    }

    // Far above the others' scores, so that the player comes first.
    static constexpr int winning = 1'000'000;
    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(TournamentTest, EachHourIsSimulatedOnceWithItsDrawsInOrder) {
    saved().rank = 1;
    saved().days_synced.Fill(0);
    saved().scores.Fill(0);
    saved().sync_type.Fill(15);
    saved().exp_daily[6] = 9000;
    // The argument types pick between whole and fractional draws, and each call moves the
    // generator on, so types and order must both match the simulation's.
    auto draw = [](auto min, auto max) { return RandomManager::GetRandom(RandomType::tournaments, min, max); };
    // Replays by hand the draws that the sync makes for the first slot from the same seed. Three
    // results are dropped, but leaving one of those draws out would shift the ones after it. The
    // upper bound 9000 is the `exp_daily[6]` set above.
    RandomManager::InitRandom(RandomType::tournaments, 7);
    draw(7, 10), draw(0, 100);
    const float perHour = draw(500.0f, 9000.0f) / 24;
    draw(0.0f, 1.0f);
    const float expected = draw(1.0f, 3.0f) * perHour;

    RandomManager::InitRandom(RandomType::tournaments, 7);
    // Monday at 1:59 has one full hour behind it, so a single hour is simulated. Scores are whole
    // numbers, hence the tolerance of 1.
    TournamentManager::SyncData({2027, 5, 10, 1, 59});
    EXPECT_NEAR(saved().scores[0], expected, 1);
    EXPECT_TRUE(saved().scores[49] > 0 && saved().scores[50] == 0);
    // Catches up on the rest: 24 hours each for Monday and Tuesday and 14 for Wednesday. At 14:59
    // no further hour is complete, so the scores must stay as they are.
    TournamentManager::SyncData({2027, 5, 12, 14, 30});
    const SavedArray<int> scores = saved().scores;
    TournamentManager::SyncData({2027, 5, 12, 14, 59});
    EXPECT_EQ(saved().scores, scores);
    EXPECT_EQ(saved().days_synced, (SavedArray<int>{24, 24, 14, 0, 0, 0, 0}));
}

TEST_F(TournamentTest, PlacesMeanWhatTheirLeagueSays) {
    // The columns are league, position, zone and gift. Positions 49 and 50 of league 0 share a
    // zone but get gifts 4 and 5, so the two limits are independent. In league 6 the first place
    // alone is in zone 0; in league 7 even the first place is in zone 2.
    const int cases[][4] = {{0, 2, 0, 2},  {0, 19, 1, 3}, {0, 49, 2, 4}, {0, 50, 2, 5}, {3, 14, 1, 3}, {3, 15, 2, 4},
                            {3, 35, 3, 5}, {6, 0, 0, 0},  {6, 1, 2, 1},  {6, 3, 2, 4},  {7, 0, 2, 0},  {7, 35, 3, 5}};
    for (const auto& [league, pos, zone, gift] : cases) {
        saved().rank = league;
        const TournamentRankInfo info = TournamentManager::GetRankInfo(pos);
        EXPECT_EQ(std::pair(int(info.rank_state), info.gift_state), std::pair(zone, gift)) << league << ' ' << pos;
    }
}

TEST_F(TournamentTest, WeeksPromoteAndPayOnceAndASeasonStartsAgain) {
    const double gems = Gems();
    ComeBackAfter(days(5), winning);
    DataCurrency::data->Save();
    // The week was closed by the start before this one. Another start must neither lose its
    // results nor pay again: one popup and 500 gems in all.
    driver.Restart();
    EXPECT_EQ(CloseResults(), 1);
    EXPECT_EQ(Gems(), gems + 500);
    driver.Tap("MenuHome/tournaments");
    driver.Tap("MenuTournamentRankRewards/Reward0");
    driver.CloseRewards();
    // Claiming the first league's reward adds another 1000.
    EXPECT_EQ(Gems(), gems + 1500);

    ComeBackAfter(days(7), winning);
    EXPECT_EQ(CloseResults(), 1);
    EXPECT_EQ(saved().rank, 2);
    // This leads to 31 May, where the week and the season end together. The score of 0 costs one
    // league, from 2 to 1; the return to league 0 comes when the results are closed.
    ComeBackAfter(days(7), 0);
    EXPECT_EQ(saved().rank, 1);
    EXPECT_EQ(CloseResults(), 2);
    EXPECT_EQ(saved().rank, 0);
    // Here 2 is claimed, 1 is ready and 0 is not yet earned. Last season's rewards stay through
    // the new season's first week; the end of that week clears them, and the win in it makes the
    // first one ready anew.
    EXPECT_EQ(saved().rank_rewards, (SavedArray<int>{2, 1, 0, 0, 0, 0, 0}));
    ComeBackAfter(days(7), winning);
    EXPECT_EQ(CloseResults(), 1);
    EXPECT_EQ(saved().rank_rewards, (SavedArray<int>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_NO_THROW(driver.Tap("MenuHome/Begin"));
}

TEST_F(TournamentTest, TheClaimHintPointsAtTheLastReadyLeagueReward) {
    saved().rank_rewards.Fill(0);
    for (int id : {0, 1, 2}) saved().rank_rewards[id] = 1;
    // Sets the stage at which the hint to claim appears; taking the reward below moves it on to 3.
    Unlocks::Set(UnlockType::tournaments, 2);
    driver.Tap("MenuHome/tournaments");
    driver.Run(0.5f);
    ASSERT_TRUE(MenuHelp::Instance->HandTarget());
    EXPECT_EQ(MenuHelp::Instance->HandTarget()->node().name(), "Reward2");
    // A redraw of the table beneath takes it away.
    driver.StayAway(std::chrono::minutes{1});
    EXPECT_FALSE(MenuHelp::Instance->IsActive());
    driver.Tap("MenuTournamentRankRewards/Reward2");
    driver.CloseRewards();
    EXPECT_EQ(saved().rank_rewards, (SavedArray<int>{1, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::tournaments], 3);
}

TEST_F(TournamentTest, MissedWeeksWaitForNetworkTimeAndThenCloseAtOnce) {
    saved().rank = 4;
    driver.SetNetworkTime(false);
    // The 19 days lead to 31 May, past three Mondays, but without network time no week may be
    // closed, so the score has to be kept for later.
    ComeBackAfter(days(19), winning);
    driver.Tap("MenuHome/tournaments");
    driver.Run(0.5f);
    EXPECT_TRUE(driver.Shows("Go online"));
    EXPECT_TRUE(driver.Shows("Season -"));
    // The rows stand, without places, names or scores.
    const TournamentItem& first = *MenuTournament::Instance->node().GetAllInChildren<TournamentItem>().front();
    for (const Label* label : first.node().GetAllInChildren<Label>()) EXPECT_EQ(label->text(), "-");
    EXPECT_EQ(saved().score, winning);

    driver.SetNetworkTime(true);
    // Leaving and coming back at once lets the game take up the network time.
    driver.StayAway({});
    driver.Run(0.5f);
    // The winning week moves the player from league 4 to 5, then two weeks without a score lead
    // down to 4 and 3. `rank_saved` and `position` keep the result of the week that was played.
    EXPECT_EQ(std::tuple(saved().rank, saved().rank_saved, saved().position), std::tuple(3, 5, 0));
    // Three weeks were closed, yet there is one popup for the weeks and one for the season.
    EXPECT_EQ(CloseResults(), 2);
}

TEST_F(TournamentTest, OfflineResultsKeepLastSeasonsRewardsForTheirGraceWeek) {
    saved().rank_rewards.Fill(0);
    saved().rank_rewards[0] = 1;
    saved().Save();
    // Into the third day of a season, and gone before the results are closed.
    driver.StayAway(days(21));
    ASSERT_TRUE(saved().new_season && saved().reset_rank_rewards);
    driver.SetNetworkTime(false);
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(CloseResults(), 2);
    // Closing the results without network time must leave the clearing of the rewards pending, so
    // that the one that is ready can still be claimed.
    EXPECT_EQ(saved().rank_rewards[0], 1);
    EXPECT_TRUE(saved().reset_rank_rewards);
}

TEST_F(TournamentTest, ALostLeagueFileIsSetUpAgainInTheSeasonOfTheSync) {
    std::filesystem::remove(driver.dataDir() / saved().path());
    driver.Restart(Driver::Exit::killed);
    // No new week comes to set it up: the sync does, and it must find this year's calendar, not the first one's.
    EXPECT_EQ(std::pair(saved().season_id, saved().weeks_synced),
              std::pair(12, SeasonDates::GetCurrentWeek(TimeManager::Instance->CurDate())));
    // The last of the 99 others has a name, so the table was filled to its end.
    EXPECT_FALSE(saved().names[98].empty());
}

TEST_F(TournamentTest, TheRulesLeaveTheSeasonBlankUntilItIsKnown) {
    // Opens the rules from the hub and closes both menus again, so that it can be called more than
    // once.
    auto rulesShow = [&](const std::string& season, const std::string& start, const std::string& end) {
        driver.Tap("MenuHome/tournaments");
        driver.Tap("MenuTournament/Rules");
        driver.Run(0.5f);
        const bool shown = driver.Shows(
            fmt::format("Season {} runs from {} to {}.", Highlighted(season), Highlighted(start), Highlighted(end)));
        driver.Tap("MenuTournamentRules/Close");
        driver.Tap("MenuTournament/Close");
        driver.Run(0.5f);
        return shown;
    };
    driver.SetNetworkTime(false);
    driver.Restart();
    EXPECT_TRUE(rulesShow("-", "-", "-"));
    driver.SetNetworkTime(true);
    driver.StayAway({});
    // The last day shown is Sunday 30 May, the day before the next season starts.
    EXPECT_TRUE(rulesShow("12", "01 Mar 2027", "30 May 2027"));
}

TEST_F(TournamentTest, TheHubShowsThePlaceInTheLeagueThatANewSeasonStartsIn) {
    saved().rank = 3;
    saved().score = winning;
    driver.StayAway(days(19));
    EXPECT_EQ(CloseResults(), 2);
    // The week was won in league 3, but the season's end has moved the player to league 0. The hub
    // must therefore show a place worked out among the others there, not the one just won.
    ASSERT_EQ(saved().rank, 0);
    std::vector<std::string> texts;
    for (const Label* label : InterfaceSurvey::FindControl("MenuHome/tournaments")->node().GetAllInChildren<Label>())
        texts.push_back(label->text());
    EXPECT_TRUE(std::ranges::count(texts, std::to_string(TournamentManager::Instance->PlayerPos() + 1))) << texts[0];
}

TEST_F(TournamentTest, ThePlayerClimbsOnTheLevelEndScreen) {
    // The others get 5, 15, 25 and so on, which makes the player's place a matter of arithmetic.
    for (int slot = 0; slot < DataTournaments::maxCount; ++slot) saved().scores[slot] = 10 * slot + 5;
    driver.Tap("MenuHome/Begin");
    GameLogic::Instance->GameEnded(true);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuFinished/Continue"); }));
    ASSERT_GT(saved().score, 10);
    // (score + 4) / 10 counts the others strictly below the player. With a score of 25 it is 2,
    // for 5 and 15, since the equal 25 stays ahead; that gives position 99 - 2 = 97, shown as 98.
    const int place = 99 - (saved().score + 4) / 10;
    EXPECT_EQ(MenuFinished::Instance->node().GetInChildren<LeagueClimb>()->playerPos(), place);
    std::vector<std::string> texts;
    Node& climb = MenuFinished::Instance->node().GetInChildren<LeagueClimb>()->node();
    ASSERT_TRUE(climb.Find("Table/Rows/Player"));
    for (const Label* label : climb.Find("Table/Rows/Player")->GetAllInChildren<Label>())
        texts.push_back(label->text());
    for (const std::string& shown : {std::to_string(place + 1), std::to_string(saved().score)})
        EXPECT_TRUE(std::ranges::count(texts, shown)) << shown;
}

// A pass is counted from where the climb starts: the place left by the last level end is no baseline, since the
// others' scores have moved since then, or the player's have.
TEST_F(TournamentTest, OnlyAClimbThatPassesSomeoneSoundsAPass) {
    for (int slot = 0; slot < DataTournaments::maxCount; ++slot) saved().scores[slot] = 10 * slot + 5;
    // This puts the player above the 25 others that have up to 245 and just below the one with
    // 255.
    saved().score = 250;
    int passes = 0;
    Audio::Instance->onPlay = [&](const AudioSource&, const AudioClip& clip) {
        passes += clip.name.starts_with("interface/new_level");
    };
    // The loss after the win is the telling round: the win has moved the player's score and place,
    // and that move must not sound again as a pass.
    for (const auto& [win, passed] : {std::pair{false, false}, {true, true}, {false, false}}) {
        if (driver.CanTap("MenuFinished/Continue")) driver.Tap("MenuFinished/Continue");
        ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuHome/Begin"); }));
        driver.Tap("MenuHome/Begin");
        ASSERT_TRUE(driver.RunUntil([] { return SessionData::data->InGame; }));
        // Reset once the level is running, so that sounds from the menus do not count.
        passes = 0;
        GameLogic::Instance->GameEnded(win);
        ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuFinished/Continue"); }));
        EXPECT_EQ(passes > 0, passed) << "after a " << (win ? "win" : "loss");
    }
}

TEST_F(TournamentTest, EveryNicknameHasItsGlyphsInBothCases) {
    const NicknameGenerator& names = *NicknameGenerator::Instance;
    EXPECT_EQ(std::pair(names.nameParts.size(), names.specialSymbols.size()), std::pair(size_t{2083}, size_t{46}));
    std::string all;
    // Both cases are laid out because `RandomizeCase` may give a letter either one.
    for (const std::string& name : names.nameParts) all += Unicode::ToUpper(name) + Unicode::ToLower(name) + ' ';
    TextLayout layout;
    // With no limit to the width and overflow allowed, no text is cut off, so the check for
    // missing glyphs covers all of it.
    layout.Set(all, {.size = 20, .fit = TextFit::overflow}, Vector2{TextLayout::unbounded});
    EXPECT_TRUE(layout.missingGlyphs().empty());
    // The case is random, so the result is turned back to lower case to compare. The umlaut and
    // the Chinese characters, which take several bytes each, must come through whole.
    EXPECT_EQ(Unicode::ToLower(NicknameGenerator::RandomizeCase("Jürgen小龙")), "jürgen小龙");
}

}  // namespace
