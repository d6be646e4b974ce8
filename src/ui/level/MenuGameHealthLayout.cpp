#include "ui/level/MenuGameHealth.h"

#include "ui/kit/Kit.h"

void MenuGameHealth::Build() {
    Widget hud = MenuCanvas::Overlay(node(), MenuLayer::hud, MenuCanvas::Entrance::fromTop);
    text_level = hud.Text({}, Style::label.Sized(44)).Width(460).Top(44);
    // Low enough to clear the coin counter that a revive leaves at the top right.
    Widget health = hud.Bar(Role::danger, 60).Width(620).Top(120).X(24).Bind(bar, text_health);
    health.Icon("building", 112).Left(-66);
}
