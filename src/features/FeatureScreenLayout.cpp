#include "features/FeatureScreen.h"

#include "ui/kit/Kit.h"

Widget FeatureScreen::AddFrame(const char* title, float height) {
    const auto close = [this] { SelectClose(); };
    Widget popup = MenuCanvas::Popup(
        node(), {.title = title, .onClose = close, .width = 1000, .height = height, .layer = MenuLayer::feature});
    return popup.At(0, -80);
}
