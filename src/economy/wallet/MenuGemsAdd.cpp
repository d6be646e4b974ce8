/*
 * Shows the gem packs in a popup, refreshes them on opening and on a new day, and reports the
 * closing through the callback given to ShowMenu.
 */
#include "economy/wallet/MenuGemsAdd.h"

#include "economy/shop/CardShop.h"
#include "framework/events/EventsManager.h"

void MenuGemsAdd::OnEnabled() {
    Listen(this, EventName::NewDay, &MenuGemsAdd::RefreshMenu);
}

void MenuGemsAdd::ShowMenu(CallBack close_call_back) {
    if (!Open()) return;
    closeCallBack = std::move(close_call_back);
    RefreshMenu();
}

void MenuGemsAdd::RefreshMenu() {
    if (!isShow) return;
    for (CardShop* card : cardsGems) card->Refresh();
    RefreshGems();
}

void MenuGemsAdd::RefreshGems() {
    CardShop::RefreshGems(cardsGems);
}

void MenuGemsAdd::HideMenu() {
    if (!Close()) return;
    // The callback is taken out before it runs, so it cannot run twice and may itself open the
    // popup with a new one.
    if (const CallBack callback = std::exchange(closeCallBack, nullptr)) callback();
}

void MenuGemsAdd::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}
