/*
 * Builds a shop tile and binds its parts, leaving texts, prices and contents to CardShop::Refresh.
 * The type and id stored here choose everything the tile later shows and sells.
 */
#include "economy/shop/CardShop.h"
#include "engine/core/Enum.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

CardShop& CardShop::Build(Widget grid, ShopCardType type, int id) {
    Widget tile = grid.Panel(Plate::tile, fmt::format("{}{}", EnumName(type), id)).AsColumn(10, {20, 14, 20, 28});
    CardShop& card = tile.Add<CardShop>();
    card.myType = type;
    card.myID = id;
    // The tile and its button share this action, so a tap on either does the same.
    const auto select = [&card] { card.SelectCard(); };
    tile.OnTap(select);

    card.text_card_name = tile.Text({}, Style::body);
    const bool hasSale = type == ShopCardType::gems;
    card.itemTransform = tile.Box("Item").Size(hasSale ? 180 : 170);
    card.itemTransform->Add<ViewportVis>();
    // Leaves room between the item and the button for the sale badge placed below.
    if (hasSale) tile.Gap(88);
    tile.Button("Buy", Role::primary, {}, select)
        .Height(Theme::rowButtonHeight)
        .Wide()
        .Bind(card.button, card.text_price);
    // Only gem tiles get these handles, so AddSaleIcon and RemoveSaleIcon must not be called on
    // other types.
    if (hasSale) {
        Widget sale = tile.Panel(Plate::Of(Role::danger, 60), "Sale").Height(84).Sides(30, 30).Bottom(136).Turned(3);
        // Lets a tap on the badge reach the tile beneath it.
        sale.As<Graphic>().takesTaps = false;
        sale.Text({}, Style::small).Fill({8, 0, 8, 6});
        sale.Bind(card.objSale, card.textSale);
    }

    Widget taken = tile.Panel(Plate::veil, "Taken").Fill().Hidden();
    taken.Icon("tick", 120).Bottom(20);
    card.objTaken = taken;
    card.objBadge = tile.Badge().Hidden();
    return card;
}
