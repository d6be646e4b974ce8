/*
 * Works out the kind, need and reward of a level chest from its number, and pays out the next one.
 * Two saved counters drive it: the chests taken, which is also the next chest's number, and the
 * wins towards that chest, set back to 0 when it is granted.
 */
#include "features/chests/ChestStageManager.h"

#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataChestStages.h"
#include "framework/data/DataTasks.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/frame/RewardBundle.h"

// Three is tested before five, so chest 15 is rare, while 5 and 10 are epic. Zero needs its own
// case, as 0 % 3 would make it rare.
ChestStageType ChestStageManager::GetChestStageType(int n) {
    if (n < 0) n = DataChestStages::data->chests_taken;
    if (n == 0) return ChestStageType::gen;
    return n % 3 == 0 ? ChestStageType::rare : n % 5 == 0 ? ChestStageType::epic : ChestStageType::gen;
}

bool ChestStageManager::ChestAvailableToOpen() {
    return DataChestStages::data->chests_lvls_done >= GetChestStageLvlUnlockCount();
}

double ChestStageManager::GetRewardCoins(int n) {
    return NumberCalculator::FloorTo(NumberCalculator::CoinsPerHour(n) * coinHours, 10);
}

int ChestStageManager::GetRewardDesigns(int n) {
    return n < 5 ? 15 : n < 10 ? 20 : n < 30 ? 25 : 30;
}

RewardBundle ChestStageManager::ChestReward(int n) {
    const DataChestStages& saved = *DataChestStages::data;
    if (n < 0) n = saved.chests_taken;
    const ChestStageType type = GetChestStageType(n);
    return RewardBundle()
        .Coins(GetRewardCoins(n))
        .RandomDesigns(type == ChestStageType::gen ? 0 : GetRewardDesigns(n),
                       saved.chests_taken + saved.chests_lvls_done)
        .Barrels(type == ChestStageType::epic ? barrelReward : 0);
}

void ChestStageManager::ApplyChestRewards(const RewardBundle& shown) {
    // The reset of the wins below makes a second call for the same chest stop here, as the
    // smallest need is 3.
    if (!ChestAvailableToOpen()) return;
    shown.Grant();
    DataChestStages& saved = *DataChestStages::data;
    saved.chests_lvls_done = 0;
    ++saved.chests_taken;
    TaskCenterManager::IncreaseTaskValue(TasksDailies::open_lvl_chest, 1);
    DataTasks::data->Save();
    saved.Save();
}
