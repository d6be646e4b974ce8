// The table and the simulation of the opponents.
#include "tournaments/TournamentManager.h"

#include "engine/core/Random.h"
#include "framework/config/TournamentConfig.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataTournaments.h"
#include "framework/data/DataUser.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "framework/time/TimeManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/MenuTournamentResults.h"
#include "tournaments/NicknameGenerator.h"

namespace {

constexpr int syncPerDayCount = 24, sunday = 6;
constexpr float defExpPerDay = 1000;
constexpr float topSpeed = 15;
constexpr int maxDifficulty = 15;
constexpr int smallTable = 50;  ///< Rows above the lowest league, the player's among them.
constexpr int podiumPlaces = 3;

/// One hour of every opponent. Their pace follows the player's experience of `day_id`, the day before.
void UpdatePlayers(int day_id) {
    // All draws come from the tournaments' own stream, so adding, removing or reordering one
    // changes every result after it.
    auto draw = [](auto min, auto max) { return RandomManager::GetRandom(RandomType::tournaments, min, max); };
    DataTournaments& saved = *DataTournaments::data;
    // Monday is called with -1 and reads Sunday's entry, kept from the week before.
    const float playerPace = float(saved.exp_daily[day_id < 0 ? sunday : day_id]);
    for (int slot = 0; slot < (saved.rank > 0 ? smallTable : DataTournaments::maxCount); ++slot) {
        const float speed = saved.sync_type[slot];
        const float eagerness = speed * float(draw(7, 10));
        // Decides whether this opponent plays in this hour. At speed 15 eagerness is at least 105,
        // so no hour is skipped; at speed 5 it can be as low as 35, and many are.
        if (eagerness < float(draw(0, 100))) continue;

        // For skill 1 the upper bound is at least 5000 a day, about 208 an hour. A player who
        // earned 9000 the day before lifts it to 375.
        const float skill = Clamp01(speed / topSpeed);
        const float perHour =
            draw(defExpPerDay / 2, std::max((4 * skill + 1) * defExpPerDay, playerPace)) / syncPerDayCount;
        const float low = draw(0.0f, 0.5f * skill + 0.5f) * perHour;
        const float high = draw(1.0f, 1.9f * skill + 1.1f) * perHour;
        // Skill also picks the point between the two draws. At skill 0 the gain is `low`, at most
        // half of perHour; at skill 1 it is `high`, one to three times perHour. The fraction is
        // cut off, so an hour may add nothing.
        saved.scores[slot] += int(low + skill * (high - low));
    }
}

}  // namespace

void TournamentManager::OnCreated() {
    // The seed is the player's level plus the levels done, so the same progress gives the same
    // seed.
    RandomManager::InitRandom(RandomType::tournaments,
                              DataUser::data->user_level + DataProgress::data->level_total_done);
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard(std::bind_front(&TournamentManager::OnOGInitialized, this)));
}

// Until the SDK reports back, tournamentsActive stays false and the league counts as switched off.
void TournamentManager::OnOGInitialized(const OstrelGlimtInitCallbackResult&) {
    TournamentConfig::SyncConfig();
    tournamentsActive = TournamentConfig::GetConfig().tournamentsActive;
}

void TournamentManager::OnEnabled() {
    Listen(this, EventName::NewDay, &TournamentManager::NewDayEvent);
    Listen(this, EventName::NewWeek, &TournamentManager::NewWeekEvent);
    Listen(this, EventName::DateRefresh, &TournamentManager::OnDateRefresh);
    Listen(this, EventName::TimeSyncDone, &TournamentManager::RefreshTimeSync);
}

// Catches up on the missed hours of one week. On Wednesday at 10:00, Monday and Tuesday are filled
// up to 24 steps each and Wednesday to 10. The counters have to be cleared by PrepareSeason before
// a new week can be played.
void TournamentManager::SyncData(DateTime date) {
    for (int day = 0; day <= date.weekday(); ++day) {
        const int target = day < date.weekday() ? syncPerDayCount : date.hour();
        // `steps` refers into the save, so the loop's own counting records the hours as played.
        for (int& steps = DataTournaments::data->days_synced[day]; steps < target; ++steps) UpdatePlayers(day - 1);
    }
}

void TournamentManager::SyncPlayers(int forceScores) {
    const DataTournaments& saved = *DataTournaments::data;
    players.clear();
    // Above the lowest league, 49 opponents and the player make up the 50 rows.
    for (int slot = 0; slot < (saved.rank > 0 ? smallTable - 1 : DataTournaments::maxCount); ++slot) {
        players.push_back({slot, saved.scores[slot], saved.names[slot]});
    }
    // The player must be added last, as the stable sort keeps equal scores in the order of adding.
    players.push_back(
        {TournamentPlayer::playerID, forceScores >= 0 ? forceScores : saved.score, DataUser::data->username});
    // The player has to beat a score to pass it.
    std::ranges::stable_sort(players, std::greater{}, &TournamentPlayer::score);
}

int TournamentManager::PlayerPos() const {
    const auto row = std::ranges::find(players, TournamentPlayer::playerID, &TournamentPlayer::id);
    // Before the first SyncPlayers the list is empty, and the player counts as being at maxCount.
    return row == players.end() ? DataTournaments::maxCount : int(row - players.begin());
}

int TournamentManager::PromotionPlaces() {
    // One entry for each league from 0 to topLeague. The top league's 0 is what stops
    // CalculateRank from raising the rank past it.
    return std::array{20, 15, 15, 15, 15, 15, 1, 0}.at(DataTournaments::data->rank);
}

// In league 1, where 15 places promote, place 2 is podium with gift 2, place 14 promotes with gift
// 3, place 20 stays with gift 4 and place 40 is relegated with gift 5. Gifts do not follow zones
// exactly: in league 6 only place 0 promotes, yet places 1 and 2 still get gifts 1 and 2.
TournamentRankInfo TournamentManager::GetRankInfo(int pos) {
    const bool lowest = DataTournaments::data->rank == 0, promoted = pos < PromotionPlaces();
    const bool bottom = pos >= (lowest ? smallTable : relegationPos);
    using Info = TournamentRankInfo;
    return {promoted            ? (pos < podiumPlaces ? Info::podium : Info::promotes)
            : bottom && !lowest ? Info::relegated
                                : Info::stays,
            pos < podiumPlaces ? pos
            : promoted         ? 3
            : bottom           ? 5
                               : 4};
}

void TournamentManager::AddScore(int experience) {
    DataTournaments::data->score += experience;
    // Taking back a grant may come a day after making it.
    int& today = DataTournaments::data->exp_daily[TimeManager::Instance->CurrentDayOfWeekID()];
    // `experience` may be negative, and the two totals stop at 0 separately. Taking back 50 from a
    // score of 200 with 30 earned today leaves 150 and 0.
    today = std::max(0, today + experience);
    DataTournaments::data->score = std::max(0, DataTournaments::data->score);
}

void TournamentManager::PrepareSeason(bool reset_scores) {
    DataTournaments& saved = *DataTournaments::data;
    // The last position sets how strong the next opponents are. Places count from 0: 0 to 2 add 3,
    // 3 to 14 add 2, 15 to 34 take off 1, and lower ones take off 3.
    const int step = saved.position < podiumPlaces    ? 3
                     : saved.position < 15            ? 2
                     : saved.position < relegationPos ? -1
                                                      : -3;
    saved.sync_diff = std::clamp(saved.sync_diff + step, 0, maxDifficulty);
    // The fastest possible opponent grows with sync_diff: 1 gives 10, 8 gives 12.5 and 15 gives
    // 15.
    const float fastest = Lerp(10.0f, topSpeed, InverseLerp(1, maxDifficulty, float(saved.sync_diff)));
    for (int slot = 0; slot < DataTournaments::maxCount; ++slot) {
        saved.names[slot] = NicknameGenerator::Instance->GenerateRandomNickname();
        saved.sync_type[slot] = Random::global().Range(0.0f, fastest);
    }
    saved.scores.Fill(0);
    if (reset_scores) saved.score = 0;
    // Sunday's entry sets Monday's pace.
    std::fill_n(saved.exp_daily.begin(), sunday, 0);
    saved.days_synced.Fill(0);
    // Runs after the names and scores are replaced, so that the table does not show last week's
    // opponents.
    SyncPlayers(-1);
    saved.Save();
    if (MenuTournament::Instance->IsShow()) MenuTournamentResults::Instance->ShowMenu();
}

void TournamentManager::NewDayEvent() {
    RefreshSeasons();
    // Sunday's entry has to last through Monday, whose hours are paced by it. Clearing it on the
    // other days lets the coming Sunday start from 0.
    if (TimeManager::Instance->CurrentDayOfWeekID() != 0) DataTournaments::data->exp_daily[sunday] = 0;
    DataTournaments::data->Save();
}
