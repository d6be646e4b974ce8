/*
 * Decides whether a house creative leads somewhere the player can go now, and takes the player
 * there. CanOpen maps a creative to the unlock state of a tab or of a home feature. Open repeats
 * that check and then hands the hub a callback, so the tabs and the shop are looked up when the
 * callback runs and not when the ad is tapped.
 */
#include "ui/publisher/HousePromotion.h"

#include "economy/shop/MenuShop.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataUser.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

namespace {

// Reads DataGame::data without a test of its own; CanOpen has ruled out null before it gets here.
bool TabOpen(MenuNavigation::Tab tab) {
    return DataGame::data->unlockButtons[tab] > 0;
}

}  // namespace

bool HousePromotion::CanOpen(HouseCreative creative) {
    using enum HouseCreative;
    // Before the saves are read, there is only the level itself to play.
    if (!DataUser::data || !DataGame::data) return creative == bombs;
    switch (creative) {
    case bombs: return true;
    case lootCases: return TabOpen(MenuNavigation::shop);
    case league: return HomeFeatures::IsAvailable(UnlockType::tournaments);
    case fortuneWheel: return HomeFeatures::IsAvailable(UnlockType::fortune_wheel);
    case patrol: return HomeFeatures::IsAvailable(UnlockType::patrol_rewards);
    case upgrades: return TabOpen(MenuNavigation::upgrades);
    }
    return false;
}

void HousePromotion::Open(HouseCreative creative) {
    // Without a hub, or with the feature still locked, the call has no effect, so a caller need
    // not ask CanOpen first.
    if (!MenuHome::Instance || !CanOpen(creative)) return;
    MenuHome& home = *MenuHome::Instance;
    switch (creative) {
    case HouseCreative::bombs: return;  // The level is where the player is going anyway.
    case HouseCreative::lootCases:
        return home.OpenWhenShown([] {
            MenuNavigation::Instance->SelectShop();
            MenuShop::Instance->SnapContentField(ShopFocusType::loot_cases);
        });
    case HouseCreative::league: return home.OpenWhenShown([&home] { home.SelectTournaments(); });
    case HouseCreative::fortuneWheel: return home.OpenWhenShown([&home] { home.SelectFortune(); });
    case HouseCreative::patrol: return home.OpenWhenShown([&home] { home.SelectPatrolRewards(); });
    case HouseCreative::upgrades: return home.OpenWhenShown([] { MenuNavigation::Instance->SelectUpgrades(); });
    }
}
