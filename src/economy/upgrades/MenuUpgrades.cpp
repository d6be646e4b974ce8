/*
 * Opens the upgrades tab and keeps its tiles current, leaving the content of each tile to its
 * item. UpgradesManager calls RefreshMenu after a purchase, and the call does nothing while the
 * screen is closed. Prices and affordability come from UpgradesManager as well.
 */
#include "economy/upgrades/MenuUpgrades.h"

#include "economy/upgrades/MenuUpgradesItem.h"
#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "framework/audio/AmbientManager.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHomeProgress.h"

void MenuUpgrades::ShowMenu(NavAnimType aimType) {
    if (!Open(aimType)) return;
    RefreshMenu();
    RefreshHelps();
}

void MenuUpgrades::HideMenu(NavAnimType aimType) {
    Close(aimType);
    MenuHomeProgress::Instance->HideMenu(aimType);
}

void MenuUpgrades::RefreshMenu() {
    if (!isShow) return;
    AmbientManager::Instance->LowPass(true);
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    for (MenuUpgradesItem* item : upgradeItems) item->RefreshInfo();
}

bool MenuUpgrades::NeedToHighlight() const {
    return std::ranges::any_of(enumValues<BombType>, UpgradesManager::CanAffordUpgrade);
}

void MenuUpgrades::RefreshHelps() {
    MenuHelp& help = *MenuHelp::Instance;
    // Clears help left from an earlier showing, before the hint's status decides whether new help
    // appears.
    help.HideHelp();
    if (HomeFeatures::Status(UnlockType::nav_upgrades) != HomeFeatures::hintPending) return;
    // The first level's price, whatever level the gen bomb has reached.
    const bool canPay =
        CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins) >= UpgradesManager::GetUpgradeCoins(0) &&
        CurrencyManager::Instance->GetDesign(BombType::gen) >= UpgradesManager::GetUpgradeDesigns(0);
    // The hand would point at an upgrade that cannot be paid for, so the hint is finished without
    // being shown.
    if (!canPay) {
        HomeFeatures::FinishHint(UnlockType::nav_upgrades);
        return;
    }
    // Build adds the gen tile first, so front() is the tile of the bomb whose points were checked
    // above.
    RectTransform& button = upgradeItems.front()->RectAction();
    help.ShowHelp(HelpType::leftHand, button);
    help.ShowHelp(HelpType::leftTips, button, {0, 110, 0}, "help_upgrades1");
}
