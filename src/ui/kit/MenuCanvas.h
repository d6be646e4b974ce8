#pragma once

#include "ui/kit/Backdrop.h"
#include "ui/kit/MenuLayer.h"
#include "ui/kit/Widget.h"

/// Each of these makes a node into a menu: it gets a `Canvas`, a `CanvasGroup` and an `Animator` with the states
/// "show", "hide", "show_l", "show_r", "hide_l" and "hide_r" (from and to that side). From the start of a hide until
/// the next show it takes no taps. The backdrop fills the window; all else stands in a centred column that is 1080
/// wide and at least 1920 high.
namespace MenuCanvas {

enum class Entrance { pop, fade, fromTop, fromBottom };

struct PopupOptions {
    Caption title;                  ///< On the ribbon; without one there is no ribbon.
    std::function<void()> onClose;  ///< Without it there is no close button.
    float width = Theme::popupWidth;
    float height = 0;  ///< 0 to fit what is in it.
    MenuLayer layer = MenuLayer::popup;
    Backdrop::Look backdrop = Backdrop::dim;
};

/// Returns the framed panel, whose children stand in a column. Its parent is the screen's column.
Widget Popup(Node& node, PopupOptions options);
/// A whole screen. Returns the column.
Widget Page(Node& node, MenuLayer layer, Backdrop::Look backdrop = Backdrop::page, Entrance entrance = Entrance::fade);
/// A bar, a HUD or hints: no backdrop, and taps pass wherever it has no button or panel. Returns the column.
Widget Overlay(Node& node, MenuLayer layer, Entrance entrance = Entrance::fade);

/// The backdrop of the menu that `part` is in; give it `OnTap` to close on a tap outside.
Widget BackdropOf(Widget part);

}  // namespace MenuCanvas
