/*
 * Builds the popup from top to bottom and keeps handles to the parts that RefreshMenu shows, hides
 * or relabels for each form.
 */
#include "economy/offers/MenuAdsOffer.h"
#include "economy/offers/NoAdsPacks.h"
#include "ui/kit/Kit.h"

void MenuAdsOffer::Build() {
    const auto close = [this] { SelectClose(); };
    Widget popup = MenuCanvas::Popup(
        node(), {.title = "ads_offer_title", .onClose = close, .width = 1000, .backdrop = Backdrop::celebration});
    objButClose = popup["Close"];
    textInfo = popup.Paragraph({}, Style::item);
    packs = NoAdsPacks::Build(popup);

    objWatchAd = popup.Text("ads_offer_or", Style::item).Named("WatchAd").Height(Theme::minTap).OnTap([this] {
        SelectWatchAd();
    });
    // Built without a label: RefreshMenu supplies the text, icon and role, and hides the button
    // for the single pack.
    Widget action = popup.Button("Action", Role::video, {}, [this] { SelectAction(); }).Width(600);
    objButAction = action;
    action.Bind(butAction, textButAction);
}
