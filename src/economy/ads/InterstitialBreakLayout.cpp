/*
 * Lays out the break's popup: the bonus on a card, then the buttons for the interstitial, the
 * video and the no-ads price.
 */
#include "economy/ads/InterstitialBreak.h"
#include "ui/kit/Kit.h"

void InterstitialBreak::Build() {
    Widget popup = MenuCanvas::Popup(node(), {.title = "ads_break_title"});
    popup.Paragraph("ads_break_info", Style::item);
    Widget well = popup.Panel(Plate::well).Height(320).Clipped(Theme::rowRadius);
    well.Rays(700, Theme::white);
    // Built from the constant that `SelectRV` grants, so the card reads "+500" and matches the
    // payout.
    well.Card("coins1", Theme::rare, "+" + std::to_string(AdsBreakBonus)).Size(240);

    Widget buttons = popup.Row();
    buttons.Button("Interstitial", Role::info, "continue", [this] { SelectInterstitial(); }).Wide();
    // The caption is empty because `ShowAdsBreak` writes it through `text_free_rv` at each
    // opening.
    buttons.Button("Video", Role::video, {}, [this] { SelectRV(); }).Wide().Bind(butVideo, text_free_rv);
    text_no_ads_price =
        popup.Button("NoAds", Role::primary, "ads_offer_title", [] { Sound(SndInterface::click_select); })
            .WithIcon("no_ads")
            .Size(460, Theme::minTap);
}
