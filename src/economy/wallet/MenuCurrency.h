#pragma once

#include "economy/shop/ShopFocusType.h"
#include "economy/wallet/CurrencyShowType.h"
#include "economy/wallet/MenuCurrencyAddButton.h"
#include "engine/core/Enum.h"
#include "framework/data/GameCurrencyType.h"
#include "ui/frame/MenuScreen.h"

/// The bar at the top of the screen with the player's level and wallet. Each screen picks what it shows.
class MenuCurrency : public MenuScreen, public SingleInstance<MenuCurrency> {
public:
    void ShowMenu(CurrencyShowType showType);
    void HideMenu() { Close(); }
    /// Applies a mode without showing the bar.
    void RefreshCurrencyTypeVisibility(CurrencyShowType showType);
    void UpdateCurrency(GameCurrencyType type);
    /// Only where it differs.
    void CurrencyVisibility(GameCurrencyType type, bool value);
    /// Follows the creative panel's switch for hiding the interface.
    void RefreshVisibility();
    void SelectAddCoins();
    void SelectAddGems();
    void SelectAddSkipits();
    /// Closes the home screen's popups that could stand over the shop.
    static void HideAllPopups();

private:
    /// Energy, stones and ads have none: every mode hides them.
    struct Counter {
        Ref<Node> object;
        Ref<Label> text;
    };

    void Build() override;
    /// In a menu the counters share the width; in a level each keeps its own.
    void FitCounters(bool inLevel);
    void OnEnabled() override;
    void OnCurrencyRefresh(float type) { UpdateCurrency(GameCurrencyType(type)); }
    /// The level label holds the word for the player's level.
    void OnNewLanguage() { UpdateCurrency(GameCurrencyType::exp); }
    void SelectAdd(ShopFocusType section);

    std::array<Counter, enumCount<GameCurrencyType>> counters;
    std::vector<Ref<MenuCurrencyAddButton>> addButtons;  ///< In the bar's order.
    Ref<ProgressBar> slider_user_lvl;
    Ref<Label> text_user_lvl;
    Ref<Node> img_back_menu, objSpacer;
};
