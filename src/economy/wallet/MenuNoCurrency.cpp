#include "economy/wallet/MenuNoCurrency.h"

#include "economy/wallet/MenuGemsAdd.h"
#include "engine/core/Enum.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void MenuNoCurrency::ShowMenu(SpendCurrencyType type, double value, CallBack callback) {
    callBack = std::move(callback);
    Open();
    const std::string missing =
        fmt::format("<color=yellow><size=120%>{:.0f}<color=white><size=100%>", std::ceil(value));
    textInfo->SetText(Replaced(Tr(fmt::format("no_currency_{}", EnumName(type))), "%", missing));
    MenuGemsAdd::Instance->ShowMenu(Guard([this] { CallBackResult(); }));
}

void MenuNoCurrency::CallBackResult() {
    HideMenu();  // First, because the callback may run into the next shortfall.
    if (const CallBack callback = std::exchange(callBack, nullptr)) callback();
}
