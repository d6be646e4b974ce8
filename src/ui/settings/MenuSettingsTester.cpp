// The tester mode.

#include "economy/shop/ShopManager.h"
#include "engine/core/Enum.h"
#include "engine/ui/TextField.h"
#include "features/chain_offers/ChainOfferType.h"
#include "features/special_offers/LimitedOfferType.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/time/TimeManager.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/MenuNavigation.h"
#include "ui/settings/MenuSettings.h"

namespace {

// An optional without a value equals no string, so a code that the config lacks cannot be matched,
// whatever is typed.
bool Matches(const std::optional<std::string>& code, const std::string& typed) {
    return !typed.empty() && code == typed;
}

// Raises but never lowers: with a least of 5, a player at level 2 moves to 5 and one at level 12
// stays there.
void RaiseTo(int& value, int least) {
    value = std::max(value, least);
}

// The limited offers share one timer, so a single SetTimer covers them all. Its 90,000 seconds are
// 25 hours.
void PutOffersOnSale() {
    constexpr int onSale = 2, chainOffersOpened = 4;
    constexpr float saleSeconds = 90'000;
    DataOffers& offers = *DataOffers::data;
    for (LimitedOfferType offer : enumValues<LimitedOfferType>) {
        offers.offer_status[offer] = onSale;
        offers.offer_timer_id[offer] = int(TimerType::special_offer1);
    }
    offers.chain_offers_opened[ChainOfferType::iap] = chainOffersOpened;
    TimeManager::Instance->SetTimer(TimerType::special_offer1, saleSeconds);
}

}  // namespace

void MenuSettings::SelectUnlock() {
    // The count is raised before the comparison, so the tenth tap itself opens the field.
    if (++unlockTestCount < unlockTaps) return;
    objUnlockInput->SetActive(true);
    unlockTimer = 0;
}

void MenuSettings::SelectCloseUnlock() {
    if (unlockTimer > unlockCloseDelay) CloseUnlock();
}

void MenuSettings::CloseUnlock() {
    unlockTestCount = 0;
    objUnlockInput->SetActive(false);
}

void MenuSettings::UnlockTest() {
    const std::string typed = inputField->text();
    // The progress code is tried first, so if both codes were equal, the creative menu would not
    // open. A code that matches neither leaves the field open for another try.
    if (Matches(config.progressActivation, typed)) {
        UnlockTestAction();
    } else if (Matches(config.creativeActivation, typed)) {
        CreativeTopMenu::Instance->ShowMenu();
        UnlockTestAction();
    }
}

void MenuSettings::UnlockTestAction() {
    for (UnlockType type : enumValues<UnlockType>) {
        // Depends on the order of UnlockType: the types before nav_artifacts are marked as home
        // features. Tabs are handled apart from that, and a type for which TabOf finds no tab is
        // passed over.
        if (type < UnlockType::nav_artifacts) HomeFeatures::Status(type) = HomeFeatures::byTester;
        if (const auto tab = MenuNavigation::TabOf(type)) DataGame::data->unlockButtons[int(*tab)] = 1;
    }
    DataAds::data->total_fs = 1;
    ShopManager::Instance->UnlockVipAds();
    RaiseTo(DataUser::data->user_level, 5);
    RaiseTo(DataProgress::data->stage_total_done, 9);
    RaiseTo(DataProgress::data->level_total_done, 4);
    PutOffersOnSale();

    // The menus are refreshed only after all the data above has changed, so they show the final
    // state.
    MenuHomeProgress::Instance->PrepareProgressItems();
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshUnlocks();
    MenuNavigation::Instance->RefreshNavigation();
    CloseUnlock();
    SelectClose();
    // SelectClose saves the settings alone; the progress, offers and unlocks changed above need
    // this.
    DataManager::SaveAllData();
}
