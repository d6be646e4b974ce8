#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/tasks/TaskState.h"
#include "tournaments/SeasonDates.h"
#include "tournaments/TournamentRankInfo.h"
#include "ui/frame/RewardBundle.h"

struct OstrelGlimtInitCallbackResult;

/// The weekly league against simulated opponents. The player's score is the experience earned this week.
class TournamentManager : public Component, public SingleInstance<TournamentManager> {
public:
    static constexpr int topLeague = 7;
    static constexpr int rankRewardCount = topLeague;  ///< Reward `id` is for reaching league `id` + 1.
    static constexpr int relegationPos = 35;           ///< From here down, in every league but the lowest.

    /// Plays the opponents' hours up to the weekday and hour of `date`. No hour is played twice.
    static void SyncData(DateTime date);
    /// Rebuilds the table, with the player at `forceScores` unless that is negative.
    void SyncPlayers(int forceScores);
    /// Best first.
    const std::vector<TournamentPlayer>& Players() const { return players; }
    /// From 0.
    int PlayerPos() const;
    static TournamentRankInfo GetRankInfo(int pos);
    /// How many places promote in the player's league.
    static int PromotionPlaces();
    /// Counts experience into the score and into today's share. Does not save.
    static void AddScore(int experience);

    const SeasonDates& Seasons() const { return seasonDates; }
    /// The remote switch, copied when the SDK has started.
    bool TournamentsActive() const { return tournamentsActive; }
    /// -1 without network time.
    int CurrentSeasonNumber() const;

    /// For the week's place, by `gift_state`.
    static RewardBundle RankingRewards(int gift_state);
    /// The cards of a week's placement reward, drawn once: what they show is what the results popup grants.
    static RewardBundle PrepareRankingRewards(int gift_state, Node& rewardTransform);
    /// The same as a tooltip at `pos`.
    static void PrepareRankingRewards(int position, Vector3 pos);
    /// Once a season, for reaching a league.
    static RewardBundle RankRewards(int id);
    static TaskState GetRankRewardState(int id);
    static bool AnyRankRewardReady();
    /// Into `rewardTransform`, the cards of a preview. Without one, the reward popup of a ready reward, which grants
    /// when it closes.
    static void PrepareRankRewards(int id, Node* rewardTransform = nullptr);

private:
    static void ApplyRankReward(int id, const RewardBundle& shown);

    void OnCreated() override;
    void OnOGInitialized(const OstrelGlimtInitCallbackResult& result);
    void OnEnabled() override;
    void RefreshSeasons();
    void RefreshTimeSync(bool result);
    void NewDayEvent();
    void NewWeekEvent();
    void OnDateRefresh();
    void CalculateRank();
    /// Draws a new week's opponents.
    void PrepareSeason(bool reset_scores);

    std::vector<TournamentPlayer> players;
    SeasonDates seasonDates;
    bool tournamentsActive = false;
};
