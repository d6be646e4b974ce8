/*
 * Opens and closes a feature's screen over the home hub, with `Traits` choosing what happens to
 * the bars, the hub and the tutorial hint. `OpenOverHub` muffles the ambience and sets the
 * analytics placement, and `HideMenu` undoes both. `SelectClose` wraps `HideMenu` with the steps
 * that belong to the close button alone.
 */
#include "features/FeatureScreen.h"

#include "economy/wallet/MenuCurrency.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/events/EventsManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/MenuNavigation.h"

void FeatureScreen::OnEnabled() {
    if (traits.followsDate) Listen(this, EventName::DateRefresh, &FeatureScreen::RefreshMenu);
}

bool FeatureScreen::OpenOverHub() {
    if (!Open(traits.side)) return false;
    AmbientManager::Instance->LowPass(true);
    MenuHelp::Instance->HideHelp();
    AnalyticManager::SetActivePlacement(traits.placement);
    if (traits.bars == Bars::withoutPlus) {
        MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::menu_popup);
    } else if (traits.bars == Bars::hidden) {
        // `HideMenu` makes no call to bring the bars back; `Closing::back` in `SelectClose` shows
        // both again.
        MenuCurrency::Instance->HideMenu();
        MenuNavigation::Instance->HideMenu();
    }
    return true;
}

void FeatureScreen::RefreshMenu() {
    if (isShow) Redraw();
}

void FeatureScreen::HideMenu(bool refreshUnlocks) {
    if (!Close(traits.side)) return;
    CardsLogic::RevertAllCards(node());
    AmbientManager::Instance->LowPass(false);
    // With `Handback::none`, the close button may just have let the hub put up its next hint,
    // which this would take away.
    if (traits.handback != Handback::none) MenuHelp::Instance->HideHelp();
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    OnHidden();
    // All the steps above run for a quiet close too; only the hub's redraw is left out.
    if (!refreshUnlocks) return;
    MenuHome& hub = *MenuHome::Instance;
    switch (traits.handback) {
    case Handback::none: break;
    case Handback::redraw:
        hub.RefreshMenu();
        MenuHomeProgress::Instance->RefreshProgressRewards();
        break;
    case Handback::resume:
        hub.RefreshMenu();
        hub.RefreshUnlocks();
        break;
    case Handback::resumeAll:
        hub.RefreshMenu();
        hub.RefreshHighlights();
        hub.RefreshUnlocks();
        break;
    }
}

void FeatureScreen::SelectClose() {
    Sound(SndInterface::click_close);
    if (traits.closing == Closing::back) {
        HideMenu();
        MenuNavigation::Instance->ShowMenu(MenuNavigation::home);
        return MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    }
    if (traits.closing == Closing::hideFirst) HideMenu();
    MenuHome::Instance->RefreshHighlights();
    MenuHome::Instance->RefreshUnlocks();
    if (traits.closing != Closing::keepTabBar) MenuNavigation::Instance->ShowMenu(MenuNavigation::home);
    // After `hideFirst` the screen is already closed, so this call is meant to end at `Close`.
    HideMenu();
}

int FeatureScreen::TutorialStep() const {
    return HomeFeatures::Status(traits.feature);
}

bool FeatureScreen::FinishTutorialStep(int step) const {
    // At any other step the hint on show stays as it is.
    if (!HomeFeatures::FinishHint(traits.feature, step)) return false;
    MenuHelp::Instance->HideHelp();
    return true;
}
