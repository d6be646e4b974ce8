/*
 * Runs the popup that gives a quick patrol for gems or for a video. The saved counts of both kinds
 * decide which buttons show, and whether the reward is previewed or replaced by a note. The
 * buttons hand over to `PatrolRewardsManager`, and closing refreshes the patrol screen underneath.
 */
#include "features/patrol/MenuPatrolQuickEarnings.h"

#include "economy/ads/AdsSystem.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "features/patrol/PatrolRewardsManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataRewards.h"
#include "ui/frame/CardsLogic.h"

void MenuPatrolQuickEarnings::ShowMenu() {
    if (!Open()) return;
    RefreshMenu();
    // Reported only while a video can still be used, as the button is hidden otherwise.
    if (DataRewards::data->patrol_quick_ad_remaining > 0) AdsSystem::ReportVideoOffer(AdsRvTypes::quick_patrol);
    AnalyticManager::SetActivePlacement(PlacementType::PatrolRewardsQuick);
}

void MenuPatrolQuickEarnings::HideMenu() {
    if (!Close()) return;
    CardsLogic::RevertAllCards(node());
    // Has to follow `Close`: the patrol screen holds back its tutorial hint while this popup is on
    // show, and its quick button depends on what is left.
    MenuPatrolRewards::Instance->RefreshMenu();
}

void MenuPatrolQuickEarnings::RefreshMenu() {
    // Calls that arrive while the popup is closed are dropped; `ShowMenu` refreshes on opening.
    if (!isShow) return;
    const DataRewards& saved = *DataRewards::data;
    objButClaim->SetActive(saved.patrol_quick_remaining > 0);
    objButAds->SetActive(saved.patrol_quick_ad_remaining > 0);
    uiAnim->UpdateRVItems();
    text_remaining->SetText(Lead("patrol_remaining") + std::to_string(saved.patrol_quick_remaining));

    const bool anyLeft = PatrolRewardsManager::QuickPatrolRewardReady();
    text_no_patrol->SetActive(!anyLeft);
    if (anyLeft) {
        PatrolRewardsManager::PreparePatrolRewards(PatrolRewardsManager::PatrolRewardType::quick_patrol,
                                                   rewardTransform);
    } else {
        // Clears the last preview, which would otherwise stay under the note.
        CardsLogic::RevertAllCards(*rewardTransform);
    }
}

void MenuPatrolQuickEarnings::SelectClaim() {
    Sound(SndInterface::click_select);
    PatrolRewardsManager::Instance->TryQuickPatrol();
}

void MenuPatrolQuickEarnings::SelectFree() {
    Sound(SndInterface::click_select);
    PatrolRewardsManager::Instance->TryQuickPatrolAds();
}

void MenuPatrolQuickEarnings::SelectClose() {
    Sound(SndInterface::click_close);
    // Gives the analytics placement back to the patrol screen, undoing what `ShowMenu` set.
    AnalyticManager::SetActivePlacement(PlacementType::PatrolRewards);
    HideMenu();
}
