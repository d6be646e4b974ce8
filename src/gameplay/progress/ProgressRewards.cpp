/*
 * Works out a stage's reward, previews it, and pays it in two steps. Contents puts together the
 * bundle for both the preview and the popup from the stage number. ShowProgressRewards draws it
 * once, hands over the artifact and keeps the other lines for CallBackReward, which grants them
 * and saves when the popup closes.
 */
#include "gameplay/progress/ProgressRewards.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "framework/data/DataArtifacts.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataRewards.h"
#include "framework/data/DataTasks.h"
#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHomeProgress.h"

double ProgressRewards::GetRewardCoins(int stage_number) {
    constexpr double hours = 3, step = 100;
    // Three hours of the stage's income, cut down to full hundreds: 1,234 an hour makes 3,702, so
    // 3,700 is paid.
    return NumberCalculator::FloorTo(hours * NumberCalculator::CoinsPerHour(stage_number), step);
}

int ProgressRewards::getDesignCount(int lvl_number) {
    return lvl_number < 5 ? 10 : lvl_number < 25 ? 15 : lvl_number < 50 ? 20 : 25;
}

int ProgressRewards::GetEquipCount(int stage_num) {
    // Seeded again on each call, so a stage gets the same count however often it is asked.
    RandomManager::InitRandom(RandomType::rewards, stage_num);
    return RandomManager::GetRandom(RandomType::rewards, 1, stage_num < 5 ? 3 : stage_num < 25 ? 4 : 5);
}

RewardBundle ProgressRewards::Contents(int stage_number) {
    constexpr int unseeded = -1;
    RewardBundle bundle;
    bundle.Coins(GetRewardCoins(stage_number)).RandomDesigns(getDesignCount(stage_number), stage_number);
    if (stage_number > 1) bundle.RandomArtifact(ArtifactState::common, GetEquipCount(stage_number), unseeded);
    return bundle;
}

void ProgressRewards::AddProgressRewards(int stage_number, Node& addTransform) {
    Contents(stage_number).Preview(addTransform);
}

void ProgressRewards::ShowProgressRewards(int stage_number) {
    const RewardBundle shown = Contents(stage_number).Drawn();
    // The artifact is the player's as soon as it is shown; the rest waits for the close.
    RewardBundle onClose;
    for (const Reward& line : shown.lines) {
        if (line.kind == Reward::Kind::artifact) {
            ArtifactsManager::AddArtifact(line.artifact());
        } else {
            onClose.lines.push_back(line);
        }
    }
    // The lines are captured by value, since the popup can close after this function has returned.
    shown.Show(RewardInfo::stage_reward, [onClose] { CallBackReward(onClose); });
}

void ProgressRewards::CallBackReward(const RewardBundle& rest) {
    rest.Grant(RewardBundle::Fanfare::soundAndCounter);
    DataArtifacts::data->Save();
    DataProgress::data->Save();
    DataRewards::data->Save();
    DataTasks::data->Save();
    MenuHomeProgress::Instance->ContinueProgressTimer();
}
