/*
 * Decides what each step of the track is worth, whether it can be claimed, and pays it once. A
 * step's state comes from two sources: the saved number for its path and step, and the player's
 * level. A claim goes through a popup whose callback checks the state again, marks the step,
 * grants the gems, saves and redraws. Paths beyond the first are sold through IAPSystem.
 */
#include "features/progress_rewards/ProgressRewardsManager.h"

#include "economy/offers/IAPSystem.h"
#include "features/progress_rewards/MenuProgressRewards.h"
#include "framework/data/DataRewards.h"
#include "framework/data/DataUser.h"

using enum ProgressRewardState;

namespace {

constexpr int gemsRewards[ProgressRewardsManager::pathCount][ProgressRewardsManager::rewardCount] = {
    {100, 200, 300, 400, 400, 400, 500, 500, 500, 600, 600, 600, 700, 700, 700, 800, 800, 800, 900, 1000},
    {500, 500, 500, 700, 700, 700, 1000, 1000, 1000, 1300, 1300, 1300, 1600, 1600, 1600, 2000, 2000, 2000, 2500, 3000},
    {1500, 1500, 1500, 2000, 2000, 2000, 2500, 2500, 2500, 3000,
     3000, 3000, 3500, 3500, 3500, 4000, 4000, 4000, 4500, 5000},
};

constexpr int savedLocked = 0, savedOpen = 1, savedTaken = 2;

// Returns a reference into the saved data, so assigning to it changes the save in memory;
// DataRewards still has to be saved afterwards. Neither index is checked.
int& Saved(int type, int id) {
    return DataRewards::data->progress_rewards_state[type][id];
}

}  // namespace

int ProgressRewardsManager::GetGemsValue(int type, int id) {
    return gemsRewards[type][id];
}

int ProgressRewardsManager::ReachedSteps() {
    // The saved level counts from 0: a user_level of 4 gives (4 + 1) / 5 = 1 step, which matches
    // the 5 that GetUnlockLvl shows for step 0. The cap keeps levels past the last step inside the
    // table.
    return std::min((DataUser::data->user_level + 1) / lvlStep, rewardCount);
}

bool ProgressRewardsManager::IsPathOpen(int type) {
    // The first step speaks for the whole path: it is above savedLocked once open and stays so
    // when taken.
    return Saved(type, 0) > savedLocked;
}

ProgressRewardState ProgressRewardsManager::GetRewardItemState(int type, int id) {
    // The purchase is tested before the level, so an unbought step is `locked` even when the level
    // is reached.
    if (Saved(type, id) == savedLocked) return locked;
    if (Saved(type, id) != savedOpen) return taken;
    return id < ReachedSteps() ? ready : inactive;
}

std::optional<int> ProgressRewardsManager::FirstStep(ProgressRewardState state, int paths) {
    for (int id = 0; id < rewardCount; ++id) {
        for (int type = 0; type < paths; ++type) {
            if (GetRewardItemState(type, id) == state) return id;
        }
    }
    return std::nullopt;
}

void ProgressRewardsManager::PrepareProgressReward(int type, int id) {
    MenuScreen::PauseInput();
    if (GetRewardItemState(type, id) != ready) return;
    RewardBundle()
        .Gems(GetGemsValue(type, id))
        .Claim(RewardInfo::reward, std::bind_front(ApplyProgressItemReward, type, id));
}

void ProgressRewardsManager::ApplyProgressItemReward(int type, int id, const RewardBundle& shown) {
    // Checked again because the popup lies between the tap and this call; a second callback for
    // the same step finds it taken and pays nothing.
    if (GetRewardItemState(type, id) != ready) return;
    Saved(type, id) = savedTaken;
    shown.Grant(RewardBundle::Fanfare::soundAndCounter);
    DataRewards::data->Save();
    MenuProgressRewards::Instance->RefreshMenu();
}

void ProgressRewardsManager::PurchaseUnlockProgressPath(int path_id) {
    if (path_id == 0 || IsPathOpen(path_id)) return;
    MenuScreen::PauseInput();
    // The free path has no product, so path 1 maps to progresspath1 and path 2 to the one after
    // it.
    IAPSystem::Instance->TryPurchaseItem(IAPTypes::progresspath1 + (path_id - 1), PurchaseUnlockPathCallBack);
}

void ProgressRewardsManager::PurchaseUnlockPathCallBack(bool bought) {
    if (bought) MenuProgressRewards::Instance->RefreshMenu();
}
