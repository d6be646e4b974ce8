#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/chests/ChestState.h"
#include "ui/frame/RewardBundle.h"

enum class DayState { taken, skipped, ready, next };

/// The week's calendar of rewards, one for each day played, and a chest for every second active day.
/// A `day` is a weekday from Monday 0; a `chest_day` counts active days.
class DailyRewardsManager : public Component, public SingleInstance<DailyRewardsManager> {
public:
    static constexpr int daysInWeek = 7, sunday = 6;

    static DayState GetDailyRewardState(int day);
    static ChestState GetDailyChestState(int chest_day);
    static bool AnyDailyRewardReady();

    static RewardBundle DailyItemReward(int day);
    static RewardBundle ChestRewards(int chest_day);
    /// Into `rewardTransform`, the cards of a preview. Without one, the reward popup if the reward is ready; it
    /// grants when that closes, if it still is.
    static void PrepareDailyItemReward(int day_id, Node* rewardTransform = nullptr);
    /// The same for a chest, in the popup alone.
    static void PrepareChestRewards(int chest_day);

private:
    static void ApplyDailyItemReward(int day, int64_t week, const RewardBundle& shown);
    static void ApplyChestRewards(int chest_day, const RewardBundle& shown);

    void OnEnabled() override;
    void NewDayEvent();
    void NewWeekEvent();
};
