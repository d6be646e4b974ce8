/*
 * Fills the rewarded videos popup from the saved counts and moves its tutorial along. `Redraw`
 * sets the chests, the countdown and the rows, and then points at whatever the current step asks
 * for.
 */
#include "features/ad_rewards/MenuAdsRewards.h"

#include "engine/locale/Localization.h"
#include "features/ad_rewards/AdsRewardsManager.h"
#include "features/ad_rewards/MenuAdsRewardsChest.h"
#include "features/ad_rewards/MenuAdsRewardsItem.h"
#include "framework/data/DataAds.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/RewardBundle.h"

void MenuAdsRewards::ShowMenu() {
    if (!OpenOverHub()) return;
    // Before the redraw, which can then point at a ready chest at once.
    EndTutorialStep(openScreen);
    Redraw();
}

void MenuAdsRewards::Redraw() {
    chestBar->Show("video", DataAds::data->total_ads_daily, AdsRewardsManager::GetUnlockCount(0));
    for (int id = 0; id < ChestBar::chestCount; ++id) chestBar->ChestOf<MenuAdsRewardsChest>(id).PrepareChest(id);
    countdown->Follow(TimerType::day_refresh, Lead("ads_rewards_chests_info"));
    for (int id = 0; id < AdsRewardsManager::adsItemMaxCount; ++id) RowOf<MenuAdsRewardsItem>(id).PrepareAdsItem();
    // Sorted before the hint below, which points at whichever row is then first.
    SortRows();

    if (TutorialStep() == openChest) PointAtReadyChest("help_ads_rewards1");
    if (TutorialStep() == claimMilestone) PointAtFirstRow("help_ads_rewards2");
}

void MenuAdsRewards::TaskAction(int id) {
    if (RowOf<MenuAdsRewardsItem>(id).TaskAction()) EndTutorialStep(claimMilestone);
}
