/*
 * Draws the wallet's amounts and the player's level, and decides which of them a screen shows.
 * ShowMenu opens the bar, applies the mode that ModeOf gives and redraws every currency; after
 * that, each CurrencyRefresh event redraws a single one. The select methods of the plus buttons
 * all end in SelectAdd, which clears the home popups away and moves to one section of the shop.
 */
#include "economy/wallet/MenuCurrency.h"

#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/ui/Label.h"
#include "features/ad_rewards/MenuAdsRewards.h"
#include "features/bonus_levels/MenuBonusLevels.h"
#include "features/daily/MenuDailyRewards.h"
#include "features/packs/MenuPackRewards.h"
#include "features/patrol/MenuPatrolQuickEarnings.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "features/tasks/MenuTaskCenter.h"
#include "framework/data/DataUser.h"
#include "framework/data/UnlockType.h"
#include "framework/events/EventsManager.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "ui/creative/CreativeTopMenu.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/home/MenuNavigation.h"
#include "ui/kit/Motion.h"
#include "ui/kit/ProgressBar.h"
#include "ui/settings/MenuSettings.h"

namespace {

struct Mode {
    bool exp = false, coins = false, gems = false, skipits = false;
    bool inLevel = false;  ///< At the right, over the bare scene.
    bool tappable = true, addButtons = false;
};

// The default covers menu, talents and menu_popup, which differ only in that menu_popup gets no
// add buttons. A new show type without a case of its own would land there too and look like the
// menu.
constexpr Mode ModeOf(CurrencyShowType type) {
    using enum CurrencyShowType;
    switch (type) {
    case game: return {.coins = true, .inLevel = true, .tappable = false};
    case game_loots: return {.coins = true, .gems = true, .inLevel = true};
    case game_revive: return {.gems = true, .skipits = true, .inLevel = true};
    default: return {.exp = true, .coins = true, .gems = true, .skipits = true, .addButtons = type != menu_popup};
    }
}

}  // namespace

void MenuCurrency::OnEnabled() {
    Listen(this, EventName::CurrencyRefresh, &MenuCurrency::OnCurrencyRefresh);
    Listen(this, EventName::SettingsNewLanguage, &MenuCurrency::OnNewLanguage);
}

void MenuCurrency::ShowMenu(CurrencyShowType showType) {
    Open();
    RefreshVisibility();
    // The mode comes before the redraw because UpdateCurrency swells only counters that are
    // already active; the other way round, a counter that has just appeared would stay still.
    RefreshCurrencyTypeVisibility(showType);
    for (GameCurrencyType type : enumValues<GameCurrencyType>) UpdateCurrency(type);
}

void MenuCurrency::RefreshCurrencyTypeVisibility(CurrencyShowType showType) {
    using enum GameCurrencyType;
    const Mode mode = ModeOf(showType);
    uiAnim->ForceInteractable(mode.tappable);
    img_back_menu->SetActive(!mode.inLevel);
    objSpacer->SetActive(mode.inLevel);

    // Skipits need both the mode and the shop's switch, so a mode that asks for them can still
    // leave them hidden.
    const bool skipitsActive = ShopManager::Instance->activeSkipits;
    for (const auto& [type, shown] :
         {std::pair{exp, mode.exp}, {coins, mode.coins}, {gems, mode.gems}, {skipits, mode.skipits && skipitsActive}})
        CurrencyVisibility(type, shown);
    // A caller can apply this mode without ShowMenu and its redraw, so the gem amount is brought
    // up to date here.
    if (showType == CurrencyShowType::game_revive) UpdateCurrency(gems);

    const bool canAdd = mode.addButtons && DataUser::data->unlockStatus[UnlockType::nav_shop] > 0;
    for (size_t i = 0; i < addButtons.size(); ++i) addButtons[i]->AddButtonState(i == 0 || canAdd);
    // Fitting comes last because it reads which plus buttons are active to set the padding of the
    // text.
    FitCounters(mode.inLevel);
}

void MenuCurrency::CurrencyVisibility(GameCurrencyType type, bool value) {
    Node* object = counters[int(type)].object;
    if (object && object->active() != value) object->SetActive(value);
}

void MenuCurrency::UpdateCurrency(GameCurrencyType type) {
    const double amount = CurrencyManager::Instance->GetCurrency(type);
    if (type == GameCurrencyType::exp) {
        // The stored level counts from zero: a user_level of 0 is shown as 1.
        text_user_lvl->SetText(LocConstants::UserLvl() + " " + std::to_string(DataUser::data->user_level + 1));
        // The bar takes the share of the experience needed for the next level, so 50 of 200 gives
        // 0.25.
        slider_user_lvl->SetValue(float(amount / NumberCalculator::GetUpgradeExp()));
    } else if (Label* label = counters.at(int(type)).text) {
        label->SetText(NumberFormat::FormatValue(amount));
    }
    // Every redraw swells the counter, changed or not, so the bar answers each grant.
    Node* object = counters[int(type)].object;
    // A hidden counter has had its text renewed by now and only misses the swelling.
    if (!object || !object->active()) return;
    for (Motion* motion : object->GetAllInChildren<Motion>()) {
        if (motion->kind == Motion::bump) motion->Play();
    }
}

void MenuCurrency::RefreshVisibility() {
    // Outside creative mode the alpha is left as it is, not set back to 1.
    if (CreativeTopMenu::IsCreativeActive) uiAnim->SetAlpha(CreativeTopMenu::RemoveHUD ? 0 : 1);
}

void MenuCurrency::SelectAddCoins() {
    SelectAdd(ShopFocusType::coins);
}

void MenuCurrency::SelectAddGems() {
    SelectAdd(ShopFocusType::gems);
}

void MenuCurrency::SelectAddSkipits() {
    SelectAdd(ShopFocusType::skipits);
}

void MenuCurrency::SelectAdd(ShopFocusType section) {
    Sound(SndInterface::click_select);
    HideAllPopups();
    MenuNavigation::Instance->SelectShop();
    MenuShop::Instance->SnapContentField(section);
}

// The list is fixed: a popup that is not named here stays open when the player goes to the shop.
void MenuCurrency::HideAllPopups() {
    MenuPatrolQuickEarnings::Instance->HideMenu();
    MenuPatrolRewards::Instance->HideMenu(false);
    MenuDailyRewards::Instance->HideMenu(false);
    MenuTaskCenter::Instance->HideMenu();
    MenuPackRewards::Instance->HideMenu();
    MenuAdsRewards::Instance->HideMenu();
    MenuSettings::Instance->HideMenu();
    MenuBuyPopup::Instance->HideMenu();
    MenuBonusLevels::Instance->HideMenu();
}
