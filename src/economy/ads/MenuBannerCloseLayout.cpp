/*
 * Builds the round close button, pinned to the bottom right corner, from which `defaultPos` is
 * measured.
 */
#include "economy/ads/MenuBannerClose.h"
#include "ui/kit/Kit.h"

void MenuBannerClose::Build() {
    rectCloseBanner = MenuCanvas::Overlay(node(), MenuLayer::currency)
                          .RoundButton("Close", Role::danger, "close", [this] { SelectCloseBanner(); })
                          .Size(Theme::badge)
                          .Pin({1, 0});
}
