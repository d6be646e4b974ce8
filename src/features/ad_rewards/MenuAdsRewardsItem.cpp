/*
 * Shows one milestone's progress, prizes and state in a row, and passes a tap on a ready one to
 * `AdsRewardsManager`.
 */
#include "features/ad_rewards/MenuAdsRewardsItem.h"

#include "engine/locale/Localization.h"
#include "features/ad_rewards/AdsRewardsManager.h"
#include "framework/data/DataAds.h"
#include "ui/frame/MenuScreen.h"
#include "ui/frame/RewardBundle.h"

void MenuAdsRewardsItem::PrepareAdsItem() {
    const double target = AdsRewardsManager::GetAdsValue(id);
    const std::string caption = Replaced(Tr("ads_rewards_unlock"), "%", Highlighted(std::to_string(int(target))));
    // The count stops at the target: 80 videos show as 75 of 75.
    Show({std::min<double>(DataAds::data->total_ads, target), target, {}, caption}, AdsRewardsManager::ItemReward(id));
    SetAdsItemState(AdsRewardsManager::GetAdsItemState(id));
}

void MenuAdsRewardsItem::SetAdsItemState(TaskState newState) {
    SetState(newState);
}

bool MenuAdsRewardsItem::TaskAction() const {
    MenuScreen::Sound(SndInterface::click_select);
    if (state() != TaskState::ready) return false;
    // Input pauses only once a claim is certain; a row that is not ready just clicks.
    MenuScreen::PauseInput();
    AdsRewardsManager::PrepareAdsItem(id);
    return true;
}
