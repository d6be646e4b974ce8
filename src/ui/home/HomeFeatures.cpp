#include "ui/home/HomeFeatures.h"

#include "economy/artifacts/MenuArtifacts.h"
#include "economy/shop/MenuShop.h"
#include "economy/talents/MenuTalents.h"
#include "economy/upgrades/MenuUpgrades.h"
#include "engine/core/Enum.h"
#include "features/ad_rewards/AdsRewardsManager.h"
#include "features/ad_rewards/MenuAdsRewards.h"
#include "features/bonus_levels/BonusLevelsManager.h"
#include "features/bonus_levels/MenuBonusLevels.h"
#include "features/chain_offers/ChainOffersManager.h"
#include "features/chain_offers/MenuChainOffers.h"
#include "features/chests/ChestStageManager.h"
#include "features/chests/MenuChestsStage.h"
#include "features/daily/DailyRewardsManager.h"
#include "features/daily/MenuDailyRewards.h"
#include "features/fortune/FortuneManager.h"
#include "features/fortune/MenuFortune.h"
#include "features/packs/MenuPackRewards.h"
#include "features/packs/PackRewardsManager.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "features/patrol/PatrolRewardsManager.h"
#include "features/progress_rewards/MenuProgressRewards.h"
#include "features/progress_rewards/ProgressRewardsManager.h"
#include "features/special_offers/MenuSpecialOffers.h"
#include "features/tasks/MenuTaskCenter.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/config/BonusLevelsConfig.h"
#include "framework/config/ChainOffersConfig.h"
#include "framework/config/TalentsConfig.h"
#include "framework/config/TournamentConfig.h"
#include "framework/data/DataUser.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/TournamentManager.h"

int& HomeFeatures::Status(UnlockType type) {
    return DataUser::data->unlockStatus[type];
}

bool HomeFeatures::FinishHint(UnlockType type) {
    if (Status(type) != hintPending) return false;
    Status(type) = seen;
    DataUser::data->Save();
    return true;
}

bool HomeFeatures::IsOn(UnlockType type) {
    switch (type) {
    case UnlockType::nav_talents: return TalentsConfig::GetConfig().activeTalents;
    case UnlockType::chain_offers: return ChainOffersConfig::GetConfig().chainOffersActive;
    case UnlockType::bonus_levels: return BonusLevelsConfig::GetConfig().bonusLevelsActive;
    case UnlockType::tournaments: return TournamentConfig::GetConfig().tournamentsActive;
    default: return true;
    }
}

bool HomeFeatures::IsReady(UnlockType type) {
    bool ready = false;
    switch (type) {
    case UnlockType::level_chests: ready = ChestStageManager::ChestAvailableToOpen(); break;
    case UnlockType::daily_rewards: ready = DailyRewardsManager::AnyDailyRewardReady(); break;
    case UnlockType::patrol_rewards: ready = PatrolRewardsManager::AnyPatrolRewardReady(); break;
    case UnlockType::task_center: ready = TaskCenterManager::AnyTasksReady(); break;
    case UnlockType::pack_rewards: ready = PackRewardsManager::AnyPackReady(); break;
    case UnlockType::progress_rewards: ready = ProgressRewardsManager::AnyItemReady(); break;
    case UnlockType::ads_rewards: ready = AdsRewardsManager::AnyAdsRewardReady(); break;
    case UnlockType::fortune_wheel: ready = FortuneManager::AnySpinReady(); break;
    case UnlockType::chain_offers: ready = ChainOffersManager::Instance->AnyChainReady(); break;
    case UnlockType::bonus_levels: ready = BonusLevelsManager::Instance->AnyBonusReady(); break;
    case UnlockType::tournaments: ready = TournamentManager::AnyRankRewardReady(); break;
    case UnlockType::nav_shop: ready = MenuShop::NeedToHighlight(); break;
    case UnlockType::nav_upgrades: ready = MenuUpgrades::Instance->NeedToHighlight(); break;
    case UnlockType::nav_talents: ready = MenuTalents::Instance->CanUpgradeTalent(); break;
    case UnlockType::nav_artifacts: ready = MenuArtifacts::Instance->NeedToHighlight(); break;
    case UnlockType::special_offers: break;
    }
    return ready;
}

void HomeFeatures::Open(UnlockType type) {
    switch (type) {
    case UnlockType::level_chests: MenuChestsStage::Instance->ShowMenu(); break;
    case UnlockType::daily_rewards: MenuDailyRewards::Instance->ShowMenu(); break;
    case UnlockType::patrol_rewards: MenuPatrolRewards::Instance->ShowMenu(); break;
    case UnlockType::task_center: MenuTaskCenter::Instance->ShowMenu(); break;
    case UnlockType::pack_rewards: MenuPackRewards::Instance->ShowMenu(); break;
    case UnlockType::progress_rewards: MenuProgressRewards::Instance->ShowMenu(); break;
    case UnlockType::ads_rewards: MenuAdsRewards::Instance->ShowMenu(); break;
    case UnlockType::fortune_wheel: MenuFortune::Instance->ShowMenu(); break;
    case UnlockType::special_offers: MenuSpecialOffers::Instance->ShowMenu(-1); break;
    case UnlockType::chain_offers: MenuChainOffers::Instance->ShowMenu(); break;
    case UnlockType::bonus_levels: MenuBonusLevels::Instance->ShowMenu(); break;
    case UnlockType::tournaments: MenuTournament::Instance->ShowMenu(); break;
    default: break;
    }
}

std::string_view HomeFeatures::IconOf(UnlockType type) {
    constexpr std::array<std::string_view, enumCount<UnlockType>> icons{
        "chest", "calendar", "patrol", "shop",  "upgrade", "tasks", "gift", "flag",
        "bolt",  "video",    "wheel",  "offer", "chain",   "bonus", "vase", "trophy"};
    return icons[int(type)];
}
