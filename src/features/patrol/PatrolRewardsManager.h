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
    static constexpr double QuickPatrolPrice = 100;  ///< Gems.

    /// Seconds since the last claim; below 0 without network time.
    static float Elapsed();
    /// Whole periods earned so far; -1 without network time.
    static double rewardTime();
    static bool AnyPatrolRewardReady() { return rewardTime() >= 1; }
    static bool QuickPatrolRewardReady();
    static double ExpPerHour();
    /// What a claim would pay now.
    static RewardBundle PatrolRewards(PatrolRewardType type);

    /// Pays the timer's periods and starts it again.
    static void ClaimPatrol();
    void TryQuickPatrol();
    void TryQuickPatrolAds();

private:
    static constexpr double quickPatrol = 36;                           ///< Periods paid by one quick patrol.
    static constexpr int patrolQuickCount = 3, patrolQuickAdCount = 1;  ///< A day.

    static void RefreshPatrolStartDate();
    /// Grants at once; the popup only shows it.
    static void Pay(const RewardBundle& rewards);
    static void PayQuickPatrol(int& remaining);

    void OnEnabled() override;
    void NewDayEvent();
};
