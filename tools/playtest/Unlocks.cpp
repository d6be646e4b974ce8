/*
 * Writes unlock states straight into the game's data, then redraws the hub if it is open. Before
 * the hub exists, only the data changes.
 */
#include "playtest/Unlocks.h"

#include "engine/core/Enum.h"
#include "framework/data/DataGame.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

namespace {

void Store(UnlockType type, int status) {
    HomeFeatures::Status(type) = status;
    // Not every feature has a tab. Where there is one, status 0 locks it and any status above 0
    // opens it.
    if (const auto tab = MenuNavigation::TabOf(type)) DataGame::data->unlockButtons[int(*tab)] = status > 0;
}

void Refresh() {
    if (!MenuHome::Instance || !MenuHome::Instance->IsShow()) return;
    MenuNavigation::Instance->HideHelp();
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshUnlocks();
    MenuNavigation::Instance->RefreshNavigation();
}

}  // namespace

void Unlocks::All() {
    // Everything is stored before the single refresh, so the hub never shows a half-unlocked
    // state.
    for (UnlockType type : enumValues<UnlockType>) Store(type, HomeFeatures::byTester);
    Refresh();
}

void Unlocks::Set(UnlockType type, int status) {
    Store(type, status);
    Refresh();
}
