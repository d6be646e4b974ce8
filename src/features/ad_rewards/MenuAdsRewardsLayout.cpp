/*
 * Lays out the popup: an introduction, then the chests and a prize row for each milestone, with a
 * callback that ends the `openChest` step.
 */
#include "features/ad_rewards/MenuAdsRewards.h"

#include "features/ad_rewards/AdsRewardsManager.h"
#include "features/ad_rewards/MenuAdsRewardsChest.h"
#include "features/ad_rewards/MenuAdsRewardsItem.h"
#include "ui/kit/Kit.h"

void MenuAdsRewards::Build() {
    Widget popup = AddFrame("ads_rewards", frameHeight);
    popup.Paragraph("ads_rewards_about");
    AddGoals<MenuAdsRewardsItem, MenuAdsRewardsChest>(
        popup, [this] { EndTutorialStep(openChest); }, GoalRow::Shape::prizes, AdsRewardsManager::adsItemMaxCount);
}
