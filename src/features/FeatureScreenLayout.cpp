/*
 * Builds two shared pieces of a feature's screen: the popup frame, whose close button runs
 * `SelectClose`, and the highlight badge at a tab's top right corner.
 */
#include "features/FeatureScreen.h"

#include "ui/frame/HighlightItem.h"
#include "ui/kit/Kit.h"

Widget FeatureScreen::AddFrame(const char* title, float height) {
    const auto close = [this] { SelectClose(); };
    Widget popup = MenuCanvas::Popup(
        node(), {.title = title, .onClose = close, .width = 1000, .height = height, .layer = MenuLayer::feature});
    return popup.At(0, -80);
}

HighlightItem& FeatureScreen::AddBadge(TabBar& tabs, int tab) {
    return HighlightItem::On(Widget(tabs.tabs[tab]->node()).Badge().Pin({1, 1}, {-36, -4}).node());
}
