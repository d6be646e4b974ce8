/*
 * Builds the popup in two parts, the presentation with its texts and button, and the icon that
 * will fly.
 */
#include "ui/home/MenuUnlock.h"
#include "ui/kit/Kit.h"

void MenuUnlock::Build() {
    constexpr float iconY = 150;
    Widget screen = MenuCanvas::Page(node(), MenuLayer::popup, Backdrop::dim, MenuCanvas::Entrance::pop);
    imgBackground = MenuCanvas::BackdropOf(screen);

    Widget presentation = screen.Box("Presentation").Bind(objPresentation);
    presentation.Rays(1100).At(0, iconY);
    presentation.Box().Size(800).At(0, iconY).Sparkles();
    presentation.Ribbon("unlock_header", 700).At(0, 560);
    textName = presentation.Text({}, Style::hero).Width(980).At(0, -150);
    textDescription = presentation.Text({}, Style::label).Size(860, 180).At(0, -320).AlignTop();
    presentation.Button("Continue", Role::confirm, "continue", [this] { SelectContinue(); })
        .Size(520, Theme::mainButtonHeight)
        .At(0, -540);

    // A child of the screen and not of the presentation, so it stays visible when SelectContinue
    // hides that. The empty box around it marks the spot to which RefreshMenu returns the icon.
    Widget icon = screen.Box("Center").Size(0).At(0, iconY).Panel(Plate::tile.Rounded(), "Feature").Size(160);
    rectUnlock = icon;
    imgUnlock = icon.Icon({}).Fill({20, 14, 20, 26}).Animated(Motion::breathe);
}
