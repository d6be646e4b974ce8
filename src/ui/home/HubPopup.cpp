/*
 * Wraps a feature's popup in the steps the hub needs around it: `OpenOverHub` muffles the ambient
 * sound, clears the hints and moves the analytics placement, and `HideMenu` gives the hub its turn
 * again.
 */
#include "ui/home/HubPopup.h"

#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/events/EventsManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

void HubPopup::OnEnabled() {
    Listen(this, EventName::DateRefresh, &HubPopup::RefreshMenu);
}

bool HubPopup::OpenOverHub(PlacementType placement) {
    if (!Open()) return false;
    AmbientManager::Instance->LowPass(true);
    MenuHelp::Instance->HideHelp();
    AnalyticManager::SetActivePlacement(placement);
    return true;
}

void HubPopup::RefreshMenu() {
    if (isShow) Redraw();
}

void HubPopup::HideMenu() {
    if (!Close()) return;
    CardsLogic::RevertAllCards(node());
    MenuHelp::Instance->HideHelp();
    // Also lifts the low-pass filter that `OpenOverHub` set; the unlock refresh after it can bring
    // a hint back.
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshUnlocks();
    AnalyticManager::SetActivePlacement(PlacementType::Home);
}

void HubPopup::SelectClose() {
    Sound(SndInterface::click_close);
    MenuHome::Instance->RefreshHighlights();
    MenuNavigation::Instance->ShowMenu(-1);
    HideMenu();
}
