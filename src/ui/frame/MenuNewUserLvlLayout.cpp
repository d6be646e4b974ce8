/*
 * Builds the celebration page. The number in the star is the one part kept in a field, as it is
 * rewritten for each new level.
 */
#include "ui/frame/MenuNewUserLvl.h"

#include "ui/kit/Kit.h"

void MenuNewUserLvl::Build() {
    Widget screen = MenuCanvas::Page(node(), MenuLayer::popup, Backdrop::celebration, MenuCanvas::Entrance::pop);
    MenuCanvas::BackdropOf(screen).As<Backdrop>().raysHeight = 0.55f;
    screen.Confetti();
    screen.Ribbon("new_level_title", 700).At(0, 520);
    screen.Glow(900, Theme::highlight.WithAlpha(0.6f)).At(0, 100);
    // The star and its glow share one centre, so move them together.
    text_lvl_id = screen.LevelStar(520).At(0, 100).Animated(Motion::pop, 0.1f).Animated(Motion::breathe);
    screen.Text("new_level_text", Style::button).Size(900, 150).At(0, -270);
    screen.Button("Continue", Role::confirm, "continue", [this] { Continue(); })
        .Size(520, Theme::mainButtonHeight)
        .At(0, -520);
}
