/*
 * Fills one tile with its bomb's level, attack and price, and hands a press on to UpgradesManager.
 * A purchase redraws the tiles while UpgradeBomb is still running, so SelectUpgrade has no texts
 * to update afterwards and just plays the effects.
 */
#include "economy/upgrades/MenuUpgradesItem.h"

#include "economy/upgrades/UpgradesManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "framework/data/DataBombs.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/progress/BombUnlocks.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/MenuScreen.h"
#include "ui/kit/Motion.h"

#include <fmt/format.h>

namespace {

// Holding 50 against a price of 80 gives a red 50 and a white /80. An exact match is green, in
// line with the test in CanAffordUpgrade.
std::string HeldOfPrice(double held, double price) {
    return fmt::format("<color={}>{}<color=white>/{}", held >= price ? "green" : "red", NumberFormat::FormatValue(held),
                       NumberFormat::FormatValue(price));
}

}  // namespace

void MenuUpgradesItem::RefreshInfo() {
    const int level = DataBombs::data->bomb_upgrades[bombTypeID];
    const double attack = NumberCalculator::GetBombAttack(bombTypeID, level);
    std::string info = NumberFormat::FormatValue(attack, true);
    // The last level has no next one to compare with or pay for, so the gain is left out and a
    // fixed term replaces the price.
    if (level < UpgradesManager::MaxUpgradeLvl()) {
        const double gain = NumberCalculator::GetBombAttack(bombTypeID, level + 1) - attack;
        info += "   <color=green><sprite=0>" + NumberFormat::FormatValue(gain, true);
        const CurrencyManager& wallet = *CurrencyManager::Instance;
        textPrice->SetText(fmt::format(
            "<sprite=0>{}\n<sprite=design{}>{}",
            HeldOfPrice(wallet.GetCurrency(GameCurrencyType::coins), UpgradesManager::GetUpgradeCoins(level)),
            int(bombTypeID), HeldOfPrice(wallet.GetDesign(bombTypeID), UpgradesManager::GetUpgradeDesigns(level))));
    } else {
        textPrice->SetTerm("upg_max");
    }
    textInfo->SetText(info);
    // Levels are stored from 0 and shown from 1.
    textLvl->SetText(fmt::format("{} {}", LocConstants::MenuLvl(), level + 1));
    butAction->SetInteractable(UpgradesManager::CanAffordUpgrade(bombTypeID));
    RefreshLock();
}

void MenuUpgradesItem::RefreshLock() {
    const bool locked = !UpgradesManager::GetBombUnlockStatus(bombTypeID);
    imgBlocked->SetActive(locked);
    butAction->node().SetActive(!locked);
    textPrice->SetEnabled(!locked);
    if (!locked) return;
    // The table holds how many stages must be done, so a value of 4 asks for level 5. A barrel is
    // not looked up here, because it counts as unlocked and returns above.
    const std::string stage = fmt::format("{} {}", Tr("Level"), maxBombsStages.at(size_t(bombTypeID)) + 1);
    textLock->SetText(Replaced(Tr("upgrade_lock"), "%", Highlighted(stage)));
}

RectTransform& MenuUpgradesItem::RectAction() const {
    return butAction->rect();
}

void MenuUpgradesItem::SelectUpgrade() {
    MenuScreen::Sound(SndInterface::click_select);
    const int before = DataBombs::data->bomb_upgrades[bombTypeID];
    UpgradesManager::UpgradeBomb(bombTypeID);
    // UpgradeBomb returns nothing, so a changed level is the sign that both charges went through.
    // The comparison works because the charges answer before UpgradeBomb returns.
    if (DataBombs::data->bomb_upgrades[bombTypeID] == before) return;
    iconBump->Play();
    burst->Play();
}
