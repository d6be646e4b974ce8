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

    Widget watch = popup.Column(12);
    watch.Text("ads_offer_or", Style::note);
    watch.Button("WatchAd", Role::video, "ads_offer_watch_ad", [this] { SelectWatchAd(); })
        .WithIcon("video")
        .Width(600);
    objWatchAd = watch;
    objButDecline = popup.Button("Decline", Role::info, "Close", close).Height(Theme::minTap);
}
