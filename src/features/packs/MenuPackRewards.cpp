/*
 * Drives the tabs of reward packs. Opening the screen and choosing a tab both go through
 * `ApplyNewPacksType`, which stores the period, refreshes, and reports that period's video offer.
 * `Redraw` then points the shared rows, the header and the countdown at the stored period.
 */
#include "features/packs/MenuPackRewards.h"

#include "economy/ads/AdsSystem.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "features/packs/PackRewardsItem.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/HighlightItem.h"
#include "ui/kit/TabBar.h"

void MenuPackRewards::ShowMenu() {
    if (OpenOverHub()) ApplyNewPacksType(selectedPacksType);
}

void MenuPackRewards::SelectPacksTypeTab(int id) {
    if (id == selectedPacksType) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    ApplyNewPacksType(id);
}

void MenuPackRewards::ApplyNewPacksType(int id) {
    // Stored before the refresh, because `Redraw` takes the period from this field.
    selectedPacksType = id;
    RefreshMenu();
    AdsSystem::ReportVideoOffer(PackRewardsManager::VideoOf(id));
}

void MenuPackRewards::RefreshTabs() {
    tabs->Select(selectedPacksType);
}

void MenuPackRewards::Redraw() {
    constexpr TimerType timers[] = {TimerType::day_refresh, TimerType::week_refresh, TimerType::month_refresh};
    RefreshTabs();
    // The badges cover all the periods, not just the open tab, so a ready pack shows from any tab.
    for (int type = 0; type < PackRewardsManager::typeCount; ++type) {
        highlights[type]->SetHighlight(PackRewardsManager::AnyPackReady(type));
    }
    for (PackRewardsItem* item : packItems) item->PreparePack(selectedPacksType);
    uiAnim->UpdateRVItems();
    textHeader->SetTerm("pack_header" + std::to_string(selectedPacksType));
    countdown->Follow(timers[selectedPacksType], Lead("pack_timer"));
    // A negative result means the timer can't be relied on, so the note changes to the offline
    // text.
    const bool offline = TimeManager::Instance->VerifyTimer(timers[selectedPacksType], true) < 0;
    textAbout->SetTerm(offline ? "pack_about_offline" : "pack_about");
}
