#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "features/chests/ChestState.h"
#include "features/tasks/TaskState.h"
#include "features/tasks/TasksAchievements.h"
#include "features/tasks/TasksDailies.h"
#include "features/tasks/TasksWeeklies.h"

class RewardBundle;

/// Counts what the player does, all over the game, into daily tasks, weekly tasks and achievements, and pays for them.
class TaskCenterManager : public Component, public SingleInstance<TaskCenterManager> {
public:
    /// The `type` of a query. The first two are also the periods that have chests.
    enum Type { dailies, weeklies, achievements };
    static constexpr int chestCount = 7;

    // Counting neither saves nor redraws. Some tasks ignore an increase while the task center is locked.
    static void IncreaseTaskValue(TasksDailies task, double value) { Increase(dailies, int(task), value); }
    static void IncreaseTaskValue(TasksWeeklies task, double value) { Increase(weeklies, int(task), value); }
    static void IncreaseTaskValue(TasksAchievements task, double value) { Increase(achievements, int(task), value); }
    /// Adds 1 to each.
    template <class... Tasks>
    static void CountOnce(Tasks... tasks) {
        (IncreaseTaskValue(tasks, 1), ...);
    }
    static void SetMaxTaskValue(TasksWeeklies task, double value) { RaiseTo(weeklies, int(task), value); }
    static void SetMaxTaskValue(TasksAchievements task, double value) { RaiseTo(achievements, int(task), value); }

    static int tasksMaxCount(int type);
    /// The current target; for a finished achievement, the last one claimed.
    static double GetTaskValue(int type, int id);
    /// Reopens an achievement that was marked as finished before its last step.
    static TaskState GetTaskItemState(int type, int id);
    /// Task points, or the gems for one step of an achievement.
    static int GetScoreReward(int type, int id);
    /// Moves a claimed achievement on to its next step, or marks it as finished at its cap.
    static void AdvanceAchievement(int id);

    static int GetUnlockCoins(int chest_id) { return chestCoinsUnlockCount * (chest_id + 1); }
    static ChestState GetTaskChestState(int chest_type, int chest_id);

    /// Chests count too.
    static bool AnyTasksReady(int type_id);
    static bool AnyTasksReady();

    static RewardBundle TaskReward(int type, int id);
    /// The chest's hours of income at the player's stage.
    static double GetRewardCoins(int chest_type, int chest_id);
    /// The chest's lines, as its popup and its tooltip show them.
    static RewardBundle PrepareChestRewardsAction(int chest_type, int chest_id);
    // Each opens the reward popup if the task or the chest is ready, and grants when that closes.
    static void PrepareTaskItem(int type, int id);
    static void PrepareChestRewards(int chest_type, int chest_id);
    /// What the chest holds, in a tooltip above `pos`.
    static void PrepareChestRewards(int chest_type, int chest_id, Vector3 pos);
    /// Leaves the task center for the screen on which the task can be advanced, if there is one.
    static void TaskGoNow(int type, int id);

private:
    static constexpr int chestCoinsUnlockCount = 20;  ///< Points from one chest to the next.

    static void Increase(Type type, int id, double value);
    static void RaiseTo(Type type, int id, double value);
    static void StartPeriod(Type period);
    static void ApplyTaskItemReward(int type, int id, const RewardBundle& shown);
    static void ApplyChestRewards(int chest_type, int chest_id, const RewardBundle& shown);

    void OnEnabled() override;
    void OnNewDay() { StartPeriod(dailies); }
    void OnNewWeek() { StartPeriod(weeklies); }
};
