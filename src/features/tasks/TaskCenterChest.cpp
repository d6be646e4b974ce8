/*
 * Links a chest on the bar to TaskCenterManager: PrepareChest stores which chest it is, and
 * Preview and Claim pass that on, with a position for the tooltip and without one for the claim.
 */
#include "features/tasks/TaskCenterChest.h"

#include "features/tasks/TaskCenterManager.h"

void TaskCenterChest::PrepareChest(int chest_type, int chest_id) {
    chestType = chest_type;
    chestID = chest_id;
    Prepare(TaskCenterManager::GetUnlockCoins(chest_id), TaskCenterManager::GetTaskChestState(chest_type, chest_id));
}

void TaskCenterChest::Preview(Vector3 pos) const {
    TaskCenterManager::PrepareChestRewards(chestType, chestID, pos);
}

void TaskCenterChest::Claim() const {
    TaskCenterManager::PrepareChestRewards(chestType, chestID);
}
