/*
 * Answers questions about a home screen feature from one constant table and the player's saved
 * unlock status. The table gives the icon, the badge test and the opener; the status says whether
 * the feature is unlocked and how far its hint has come. `IsAvailable` combines the status with a
 * live check that some features have, while `IsReady` and `Open` go by the table alone and do not
 * test availability.
 */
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
#include "framework/data/DataUser.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/TournamentManager.h"

namespace {

struct Feature {
    UnlockType type;
    std::string_view icon;
    bool (*isReady)();         ///< Null without a badge.
    void (*open)() = nullptr;  ///< Null for a tab, which the tab bar opens.
};

// Gives each menu a plain function whose address fits `open`. `Instance` is read on the call, so
// the table does not need the menus to exist when it is built.
template <class Menu>
void Show() {
    Menu::Instance->ShowMenu();
}

using enum UnlockType;

constexpr Feature features[] = {
    {level_chests, "chest", [] { return ChestStageManager::ChestAvailableToOpen(); }, Show<MenuChestsStage>},
    {daily_rewards, "calendar", [] { return DailyRewardsManager::AnyDailyRewardReady(); }, Show<MenuDailyRewards>},
    {patrol_rewards, "patrol", [] { return PatrolRewardsManager::AnyPatrolRewardReady(); }, Show<MenuPatrolRewards>},
    {nav_shop, "shop", [] { return MenuShop::NeedToHighlight(); }},
    {nav_upgrades, "upgrade", [] { return MenuUpgrades::Instance->NeedToHighlight(); }},
    {task_center, "tasks", [] { return TaskCenterManager::AnyTasksReady(); }, Show<MenuTaskCenter>},
    {pack_rewards, "gift", [] { return PackRewardsManager::AnyPackReady(); }, Show<MenuPackRewards>},
    {progress_rewards, "flag", [] { return ProgressRewardsManager::AnyItemReady(); }, Show<MenuProgressRewards>},
    {nav_talents, "bolt", [] { return MenuTalents::Instance->CanUpgradeTalent(); }},
    {ads_rewards, "video", [] { return AdsRewardsManager::AnyAdsRewardReady(); }, Show<MenuAdsRewards>},
    {fortune_wheel, "wheel", [] { return FortuneManager::AnySpinReady(); }, Show<MenuFortune>},
    {special_offers, "offer", nullptr, [] { MenuSpecialOffers::Instance->ShowMenu(-1); }},
    {chain_offers, "chain", [] { return ChainOffersManager::Instance->AnyChainReady(); }, Show<MenuChainOffers>},
    {bonus_levels, "bonus", [] { return BonusLevelsManager::Instance->AnyBonusReady(); }, Show<MenuBonusLevels>},
    {nav_artifacts, "vase", [] { return MenuArtifacts::Instance->NeedToHighlight(); }},
    {tournaments, "trophy", [] { return TournamentManager::AnyRankRewardReady(); }, Show<MenuTournament>},
};
// Rows are found by `int(type)`, so a missing or misplaced row would give a feature another's icon
// and menu. The comparison with the enum's values turns that into a compile error.
static_assert(std::ranges::equal(features, enumValues<UnlockType>, {}, &Feature::type));

}  // namespace

// Returns a reference into the user data: assigning through it changes the status at once, but
// does not save it, which is why `FinishHint` calls `Save` itself.
int& HomeFeatures::Status(UnlockType type) {
    return DataUser::data->unlockStatus[type];
}

bool HomeFeatures::FinishHint(UnlockType type, int step) {
    // A step counts only if it is the current one. With status 2, a call for step 2 raises it to
    // 3, saves and returns true; a repeat for step 2 returns false and saves nothing.
    if (Status(type) != step) return false;
    ++Status(type);
    DataUser::data->Save();
    return true;
}

bool HomeFeatures::IsOn(UnlockType type) {
    switch (type) {
    case nav_talents: return MenuTalents::ActiveTalents();
    case chain_offers: return ChainOffersManager::Instance->ChainOffersActive();
    case bonus_levels: return BonusLevelsManager::Instance->BonusLevelsActive();
    case tournaments: return TournamentManager::Instance->TournamentsActive();
    // Features without a switch of their own count as on, and so would a newly added type.
    default: return true;
    }
}

bool HomeFeatures::IsAvailable(UnlockType type) {
    return Status(type) > locked && IsOn(type);
}

bool HomeFeatures::IsReady(UnlockType type) {
    // A row with a null test, such as `special_offers`, is never ready.
    const auto isReady = features[int(type)].isReady;
    return isReady && isReady();
}

void HomeFeatures::Open(UnlockType type) {
    // Does nothing for a tab's row, whose `open` is null.
    if (const auto open = features[int(type)].open) open();
}

std::string_view HomeFeatures::IconOf(UnlockType type) {
    return features[int(type)].icon;
}
