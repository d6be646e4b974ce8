/*
 * Builds the popup's frame and a grid with one gem card for each pack id from 0 to gemPacks - 1,
 * which RefreshMenu later goes through.
 */
#include "economy/shop/CardShop.h"
#include "economy/shop/ShopManager.h"
#include "economy/wallet/MenuGemsAdd.h"
#include "ui/kit/Kit.h"

void MenuGemsAdd::Build() {
    // The shortfall popup beneath it dims the screen.
    Widget popup = MenuCanvas::Popup(
        node(),
        {.title = "shop_gems", .onClose = [this] { SelectClose(); }, .width = 1000, .backdrop = Backdrop::none});
    Widget grid = popup.At(0, -140).Grid({284, 480}, 3, 20);
    for (int id = 0; id < ShopManager::gemPacks; ++id)
        cardsGems.push_back(CardShop::Build(grid, ShopCardType::gems, id));
}
