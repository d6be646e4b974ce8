#pragma once

#include "economy/wallet/SpendCurrencyType.h"
#include "ui/frame/MenuScreen.h"

/// Says what the player lacks for a charge, over the gem packs. It closes with them.
class MenuNoCurrency : public MenuScreen, public SingleInstance<MenuNoCurrency> {
public:
    using CallBack = std::function<void()>;

    /// `value` is the missing amount; `callback` runs when the gem packs close.
    void ShowMenu(SpendCurrencyType type, double value, CallBack callback);
    void HideMenu() { Close(); }

private:
    void Build() override;
    void RefreshMenu();
    void CallBackResult();

    Ref<Label> textInfo;
    SpendCurrencyType myType{};
    double notEnoughCount = 0;
    std::string locString;
    CallBack callBack;
};
