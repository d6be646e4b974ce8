/*
 * Builds the loading screen from back to front: sky and landscape, the town with its bomb, the
 * logo, then the bar and the version line. It also binds the widgets that the loading code later
 * updates.
 */
#include "gameplay/flow/AppPreloader.h"

#include "ui/kit/Kit.h"
#include "ui/kit/Landscape.h"

void AppPreloader::Build() {
    constexpr float groundHeight = 560;
    Widget screen = MenuCanvas::Page(node(), MenuLayer::loading, Backdrop::sky);
    canvasGroup = node().Get<CanvasGroup>();
    MenuCanvas::BackdropOf(screen).As<Backdrop>().raysHeight = 0.45f;
    screen.Box("Landscape").FullWidth().Add<Landscape>(groundHeight);

    // Stands at 490, 70 units below `groundHeight`, so that the town's foot overlaps the
    // landscape.
    Widget town = screen.Icon("loading_town").Size(1060, 824).Bottom(groundHeight - 70);
    town.Icon("loading_bomb").Size(330, 302).Pin({0.17f, 0.93f}).Turned(-8).Animated(Motion::bob);
    town.Sparkles();

    // Halfway between the town and the top of the window, however tall that is.
    Widget logo = screen.Box("Sky").Fill({0, 0, 0, 1380}).Box("Logo").Size(1000, 330).Turned(3);
    logo.Text(Raw("Toppletown"), Style::hero.Sized(156)).Top().Animated(Motion::breathe);
    logo.Text("loading_tagline", Style::button).Bottom(22);

    screen.Bar(Role::primary, 72).Width(820).Bottom(210).Says(Raw("0%")).Bind(slider_progress, text_progress);
    text_gameversion = screen.Text({}, Style::small).Bottom(Theme::margin);
}
