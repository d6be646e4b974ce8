#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "ui/frame/RewardBundle.h"

/// Pays the player for the time spent away: one period for every ten minutes on the patrol timer.
class PatrolRewardsManager : public Component, public SingleInstance<PatrolRewardsManager> {
public:
    enum class PatrolRewardType { patrol, quick_patrol };

    static constexpr float daySeconds = 86'400;  ///< The timer stops earning here.
    static constexpr float periodSeconds = 600;
    static constexpr double QuickPatrolPrice = 100;                     ///< Gems.
    static constexpr int patrolQuickCount = 3, patrolQuickAdCount = 1;  ///< A day.

    /// Seconds since the last claim; below 0 without network time.
    static float Elapsed();
    /// Whole periods earned so far; -1 without network time.
    static double rewardTime();
    static bool AnyPatrolRewardReady() { return rewardTime() >= 1; }
    static bool QuickPatrolRewardReady();
    static double ExpPerHour();
    /// What a claim would pay now.
    static RewardBundle PatrolRewards(PatrolRewardType type);
    /// Into `rewardTransform`, the cards of a preview. Without one it pays at once, shows what it paid in the reward
    /// popup, and ends the claim: the timer starts again, or a quick patrol is used up.
    static void PreparePatrolRewards(PatrolRewardType type, Node* rewardTransform = nullptr);

    void TryQuickPatrol();
    void TryQuickPatrolAds();

private:
    static constexpr double quickPatrol = 36;  ///< Periods paid by one quick patrol.

    static void RefreshPatrolStartDate();
    /// The design split and the artifact of a claim are drawn with it.
    static int SyncSeed(PatrolRewardType type);
    static void ApplyPatrolRewards();
    static void QuickPatrolResult(bool paid);
    static void QuickPatrolAdsResult(bool watched);

    void OnEnabled() override;
    void NewDayEvent();
};
