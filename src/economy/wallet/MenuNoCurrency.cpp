/*
 * Writes the shortfall message and opens the gem packs with it; when those close, CallBackResult
 * runs the caller's callback once and closes this menu.
 */
#include "economy/wallet/MenuNoCurrency.h"

#include "economy/wallet/MenuGemsAdd.h"
#include "engine/core/Enum.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void MenuNoCurrency::ShowMenu(SpendCurrencyType type, double value, CallBack callback) {
    myType = type;
    notEnoughCount = value;
    callBack = std::move(callback);
    Open();
    RefreshMenu();
}

void MenuNoCurrency::RefreshMenu() {
    // The spend type picks the text: `shop` gives the key no_currency_shop, whose "%" is then
    // replaced by the highlighted amount.
    locString = fmt::format("no_currency_{}", EnumName(myType));
    const std::string missing = fmt::format("<color=yellow><size=120%>{}<color=white><size=100%>", notEnoughCount);
    textInfo->SetText(Replaced(Tr(locString), "%", missing));
    MenuGemsAdd::Instance->ShowMenu(Guard([this] { CallBackResult(); }));
}

void MenuNoCurrency::CallBackResult() {
    if (const CallBack callback = std::exchange(callBack, nullptr)) callback();
    HideMenu();
}
