// The close of each week and season, and what the league pays.
#include "tournaments/TournamentManager.h"

#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/time/TimeManager.h"
#include "tournaments/MenuTournamentRankRewards.h"

namespace {

struct RankingReward {
    double gems;
    int designs;
};
// Indexed by `gift_state`, so it needs a row for each value from 0 to 5.
constexpr RankingReward rankingRewards[] = {{500, 50}, {400, 40}, {300, 30}, {200, 20}, {150, 15}, {100, 10}};

struct RankReward {
    double gems;
    int designs, epicKeys, barrels;
};
// Indexed by reward `id`; the number of rows has to match rankRewardCount.
constexpr RankReward rankRewards[] = {{1000, 25, 5, 10},   {1500, 50, 10, 15},  {2000, 75, 15, 20}, {2500, 100, 20, 25},
                                      {3000, 150, 25, 30}, {4000, 200, 30, 35}, {5000, 250, 35, 50}};

DateTime Now() {
    return TimeManager::Instance->CurDate();
}

}  // namespace

// The calendar ends with the last season that starts in the given year, so this has to run before
// lookups once the year has changed.
void TournamentManager::RefreshSeasons() {
    seasonDates.SetSeasonDates(Now().year());
}

int TournamentManager::CurrentSeasonNumber() const {
    return TimeManager::Instance->IsTimeSyncedRaw() ? seasonDates.GetCurrentSeasonNumber(Now()) : -1;
}

void TournamentManager::RefreshTimeSync(bool result) {
    DataTournaments& saved = *DataTournaments::data;
    // A negative season_id means that this save has not joined the league yet, so only the first
    // successful sync goes on from here.
    if (!result || saved.season_id >= 0) return;
    saved.season_id = CurrentSeasonNumber();
    saved.weeks_synced = SeasonDates::GetCurrentWeek(Now());
    // Keeps the score, so experience earned before the first sync still counts.
    PrepareSeason(false);
}

void TournamentManager::NewWeekEvent() {
    RefreshSeasons();
    DataTournaments& saved = *DataTournaments::data;
    const int season = CurrentSeasonNumber(), week = SeasonDates::GetCurrentWeek(Now());
    if (saved.season_id < 0) {
        saved.season_id = season;
        saved.weeks_synced = week;
    }
    // Closes every week missed, one per pass. With weeks_synced at 10 and the current week 13, the
    // first pass closes week 10 with the player's score; the next two close weeks 11 and 12 with a
    // score of 0, and each costs a league.
    for (bool played = true; saved.weeks_synced < week; played = false) {
        ++saved.weeks_synced;
        saved.new_week = true;
        // weeks_synced has already moved on, so this is the last moment of the week being closed.
        // Later passes find the same hours in days_synced and do not play them again.
        SyncData(SeasonDates::FirstSeasonDate.AddDays(7 * saved.weeks_synced).AddSeconds(-0.001));
        CalculateRank();
        // Only the first pass sets the position, because PrepareSeason bases the new opponents on
        // the week that was really played.
        if (played) {
            // In the table of the league that the player has just moved to.
            SyncPlayers(-1);
            saved.position = PlayerPos();
        }
        saved.score = 0;
    }
    // Without network time the season is -1, which is never above the saved one, so the rewards
    // are not reset by mistake.
    if (saved.season_id < season) {
        saved.season_id = season;
        saved.new_season = saved.reset_rank_rewards = true;
    }
    // Comes last, since it needs the final rank and position, and clears the scores and hours that
    // the loop still uses.
    PrepareSeason(true);
}

void TournamentManager::CalculateRank() {
    DataTournaments& saved = *DataTournaments::data;
    // A week without experience relegates, whatever the place.
    TournamentRankInfo::Zone zone = TournamentRankInfo::relegated;
    if (saved.score > 0) {
        // The table is built before the rank changes, because both its length and its zones depend
        // on the rank.
        SyncPlayers(-1);
        zone = GetRankInfo(PlayerPos()).rank_state;
    }
    // The two cases exclude each other, so a week moves the player by one league at most.
    // rank_saved changes only on promotion.
    if (zone <= TournamentRankInfo::promotes) saved.rank_saved = ++saved.rank;
    if (zone == TournamentRankInfo::relegated) saved.rank = std::max(0, saved.rank - 1);
    saved.rank_best = std::max(saved.rank_best, saved.rank);
}

void TournamentManager::OnDateRefresh() {
    RefreshSeasons();
    const SeasonDates::Season& season = seasonDates.GetCurrentSeason(Now());
    // The timer runs to the end of the next grace week. In the season that starts on 4 March 2024,
    // 6 March counts down to 11 March, while 20 March counts down to the week after the season's
    // end, about 10 June.
    const DateTime reset =
        (seasonDates.InGraceWeek(Now()) ? season.StartDate : season.EndDate).AddDays(SeasonDates::graceDays);
    TimeManager::Instance->StopTimer(TimerType::tournament_reset_rewards);
    TimeManager::Instance->SetTimer(TimerType::tournament_reset_rewards, float((reset - Now()).totalSeconds()));
}

RewardBundle TournamentManager::RankingRewards(int gift_state) {
    const RankingReward& row = rankingRewards[gift_state];
    // The second argument depends only on season and gift, so it is the same on each call within a
    // season: season 5 with gift 2 gives 7 << 8 = 1792.
    return RewardBundle().Gems(row.gems).RandomDesigns(row.designs, (DataTournaments::data->season_id + gift_state)
                                                                        << 8);
}

RewardBundle TournamentManager::RankRewards(int id) {
    const RankReward& row = rankRewards[id];
    return RewardBundle()
        .Gems(row.gems)
        .RandomDesigns(row.designs, id << 8)
        .Keys(KeyType::epic, row.epicKeys)
        .Barrels(row.barrels);
}

TaskState TournamentManager::GetRankRewardState(int id) {
    return TaskState(DataTournaments::data->rank_rewards[id]);
}

bool TournamentManager::AnyRankRewardReady() {
    const SavedArray<int>& states = DataTournaments::data->rank_rewards;
    // Only the first rankRewardCount entries count, and the saved array must hold at least that
    // many.
    return std::count(states.begin(), states.begin() + rankRewardCount, int(TaskState::ready)) > 0;
}

RewardBundle TournamentManager::PrepareRankingRewards(int gift_state, Node& rewardTransform) {
    const RewardBundle reward = RankingRewards(gift_state).Drawn();
    reward.Preview(rewardTransform);
    return reward;
}

void TournamentManager::PrepareRankingRewards(int position, Vector3 pos) {
    RankingRewards(position).ShowTooltip(pos, {0, 45, 0});
}

void TournamentManager::PrepareRankRewards(int id, Node* rewardTransform) {
    if (rewardTransform) return RankRewards(id).Preview(*rewardTransform);
    if (GetRankRewardState(id) != TaskState::ready) return;
    // Input is paused only once the reward is known to be ready; the early return above leaves it
    // alone.
    MenuScreen::PauseInput();
    RankRewards(id).Claim(RewardInfo::reward, std::bind_front(ApplyRankReward, id));
}

void TournamentManager::ApplyRankReward(int id, const RewardBundle& shown) {
    // The state changes before RewardClaimed runs, and the single save at the end stores it
    // together with the granted reward.
    DataTournaments::data->rank_rewards[id] = int(TaskState::taken);
    shown.Grant();
    MenuTournamentRankRewards::Instance->RewardClaimed();
    DataManager::SaveAllData();
}
