/*
 * Builds a dimmed popup page whose only content is the message text.
 */
#include "economy/wallet/MenuNoCurrency.h"
#include "ui/kit/Kit.h"

void MenuNoCurrency::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::popup, Backdrop::dim, MenuCanvas::Entrance::pop);
    textInfo = page.Text({}, Style::button).Size(900, 220).At(0, 650);
}
