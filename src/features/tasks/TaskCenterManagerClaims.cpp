/*
 * Pays out finished tasks and filled chests, each in two steps. A Prepare method checks that the
 * item is ready, builds its `RewardBundle` and hands it to `Claim` with an Apply method bound as
 * the callback. The Apply method checks the state again, since the period may have ended in
 * between, records the claim in `DataTasks`, grants the bundle, saves and refreshes the menu.
 */
#include "features/tasks/TaskCenterManager.h"

#include "features/goals/ChestContents.h"
#include "features/tasks/MenuTaskCenter.h"
#include "framework/data/DataTasks.h"
#include "framework/utils/NumberCalculator.h"

namespace {

/// By period, then chest: hours of coins, gems, barrels, designs, and epic, super and fortune keys.
constexpr ChestContents chestContents[2][TaskCenterManager::chestCount] = {
    {
        {2, 0, 0, 0, 0, 0, 0},
        {3, 30, 0, 5, 0, 0, 0},
        {0, 25, 0, 10, 0, 0, 0},
        {3.5, 50, 2, 20, 1, 0, 1},
        {4, 0, 0, 15, 0, 0, 0},
        {4, 100, 0, 20, 1, 0, 0},
        {5, 200, 10, 30, 1, 1, 2},
    },
    {
        {3.5, 0, 0, 0, 0, 0, 0},
        {4, 50, 0, 7, 0, 0, 0},
        {0, 50, 0, 10, 0, 0, 0},
        {4, 100, 3, 25, 1, 0, 1},
        {5, 0, 0, 15, 0, 0, 0},
        {7, 150, 0, 20, 1, 0, 0},
        {10, 300, 15, 35, 1, 1, 2},
    },
};

}  // namespace

// Achievements pay gems, the other two types pay task coins. The cast relies on the type numbers
// matching `TaskCoinType`, so type 1, the weeklies, pays weekly coins.
RewardBundle TaskCenterManager::TaskReward(int type, int id) {
    const int amount = GetScoreReward(type, id);
    return type == achievements ? RewardBundle().Gems(amount) : RewardBundle().TaskCoins(TaskCoinType(type), amount);
}

double TaskCenterManager::GetRewardCoins(int chest_type, int chest_id) {
    return chestContents[chest_type][chest_id].hours * NumberCalculator::CoinsPerHour(-1);
}

// The tooltip and the claim both build their bundle here, from the seed saved for the chest's
// period.
RewardBundle TaskCenterManager::PrepareChestRewardsAction(int chest_type, int chest_id) {
    const DataTasks& saved = *DataTasks::data;
    return chestContents[chest_type][chest_id].Bundle(GetRewardCoins(chest_type, chest_id),
                                                      chest_type == weeklies ? saved.tasks_seed_weeklies
                                                                             : saved.tasks_seed_dailies);
}

void TaskCenterManager::PrepareTaskItem(int type, int id) {
    if (GetTaskItemState(type, id) != TaskState::ready) return;
    TaskReward(type, id).Claim(RewardInfo::task_reward, std::bind_front(ApplyTaskItemReward, type, id));
}

void TaskCenterManager::ApplyTaskItemReward(int type, int id, const RewardBundle& shown) {
    const TaskState state = GetTaskItemState(type, id);
    if (type == achievements) {
        if (state != TaskState::ready) return;
        // Achievements go on to their next step here instead of being marked as taken in the saved
        // array.
        AdvanceAchievement(id);
    } else {
        // A task whose period ended under the popup is active again. It still pays, as the new period's.
        if (state == TaskState::taken) return;
        DataTasks::data->tasks_type_state[type][id] = 1;
    }
    // Grants the bundle the popup showed; nothing is worked out anew.
    shown.Grant(RewardBundle::Fanfare::soundAndCounter);
    DataTasks::data->Save();
    MenuTaskCenter::Instance->RefreshMenu();
}

void TaskCenterManager::PrepareChestRewards(int chest_type, int chest_id) {
    if (GetTaskChestState(chest_type, chest_id) != ChestState::ready) return;
    PrepareChestRewardsAction(chest_type, chest_id)
        .Claim(RewardInfo::reward, std::bind_front(ApplyChestRewards, chest_type, chest_id));
}

// Only previews the contents, so it needs no state check and changes no saved data.
void TaskCenterManager::PrepareChestRewards(int chest_type, int chest_id, Vector3 pos) {
    PrepareChestRewardsAction(chest_type, chest_id).ShowTooltip(pos, ChestBar::tooltipOffset);
}

void TaskCenterManager::ApplyChestRewards(int chest_type, int chest_id, const RewardBundle& shown) {
    if (GetTaskChestState(chest_type, chest_id) != ChestState::ready) return;  // It lapsed with its period.
    DataTasks::data->tasks_chests_state[chest_type][chest_id] = 1;
    shown.Grant();
    DataTasks::data->Save();
    MenuTaskCenter::Instance->RefreshHighlights();
}
