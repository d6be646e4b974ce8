#include "features/FeatureScreen.h"

#include "economy/wallet/MenuCurrency.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/events/EventsManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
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
    MenuHelp::Instance->HideHelp();
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    if (traits.bars == Bars::hidden) MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    MenuNavigation::Instance->ShowMenu(-1);
    OnHidden();
    if (!refreshUnlocks) return;
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshHighlights();
    MenuHome::Instance->RefreshUnlocks();
}

void FeatureScreen::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}

int FeatureScreen::TutorialStep() const {
    return HomeFeatures::Status(traits.feature);
}

bool FeatureScreen::FinishTutorialStep(int step) const {
    if (!HomeFeatures::FinishHint(traits.feature, step)) return false;
    MenuHelp::Instance->HideHelp();
    return true;
}
