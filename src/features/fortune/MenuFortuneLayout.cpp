/*
 * Builds the screen's widgets once and binds them to the fields that `MenuFortune` later shows,
 * hides and fills.
 */
#include "features/fortune/MenuFortune.h"

#include "economy/ads/RVItemText.h"
#include "features/fortune/MenuFortuneWheel.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/kit/Kit.h"

void MenuFortune::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::feature, Backdrop::event);
    MenuCanvas::BackdropOf(page).As<Backdrop>().raysHeight = 0.5f;
    page.Ribbon("fortune_wheel_title", 680).Top(190);
    objBackButton = page.CloseButton([this] { SelectClose(); }).Top(166).Right(Theme::margin);
    textRewardsRefresh = CountdownLabel::On(page.Timer().Top(344).node());

    fortuneWheel = MenuFortuneWheel::Build(page.Box("Wheel").Size(940).At(0, -10));

    Widget buttons = page.Box("Buttons").Height(240).Sides(60).Bottom(90).AsRow(36);
    // The whole column is bound, not just the button, so hiding `objButSpin` takes the line of
    // text above it away too. The video column works the same way.
    Widget spin = buttons.Column(14).Width(460).Bind(objButSpin);
    textSpinInfo = spin.Text({}, Style::label.Sized(34));
    spin.Button("Spin", Role::primary, {}, [this] { SelectSpin(); })
        .Size(460, Theme::mainButtonHeight)
        .Sprites({"key_fortune"})
        .Bind(butSpin, textSpinAction);
    Widget video = buttons.Column(14).Width(460).Bind(objButFree);
    textAdsInfo = video.Text({}, Style::label.Sized(34));
    VideoButton(video, "Video", "Free", [this] { SelectSpinAds(); }).Size(460, Theme::mainButtonHeight);
    // Shares the foot of the page with the buttons; `Redraw` shows it only when the wheel is empty
    // and then hides both columns.
    textDone = page.Text("fortune_wheel_done", Style::button).Size(900, 170).Bottom(120);
}
