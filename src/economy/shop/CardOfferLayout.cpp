/*
 * Builds the offer tile in a wide or a narrow shape and binds the parts that CardOffer later
 * fills.
 */
#include "economy/shop/CardOffer.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

CardOffer& CardOffer::Build(Widget parent, const Look& look, Widget::Action buy) {
    Widget tile = parent.Panel(Plate::Tinted(look.tone), look.name).AsColumn(12, {28, 18, 28, 34});
    CardOffer& card = tile.Add<CardOffer>();
    tile.Text(look.title, Style::button);
    // Without an info text `text_info` stays unset, so SetInfo may be called only on a tile built
    // with one.
    if (!look.info.text.empty()) card.text_info = tile.Paragraph(look.info);

    // A narrow tile stacks art and goods in its own column; a wide one sets them side by side in a
    // row.
    Widget body = look.narrow ? tile : tile.Row(16);
    const float artSize = look.narrow ? 170 : 230;
    Widget art = body.Box("Art").Size(artSize);
    art.Rays(artSize * 1.4f, Theme::white);
    art.Icon(look.icon, artSize).Animated(Motion::bob);
    art.Sparkles();
    art.Add<ViewportVis>();

    Widget goods = body.Column(20);
    // The narrow grid has two columns of 150 units.
    card.itemTransform = goods.Grid(Vector2{look.narrow ? 150.0f : 130.0f}, look.narrow ? 2 : 0, 12);
    card.buy = std::move(buy);
    Widget button = goods.Button("Buy", Role::primary, {}, [&card] { card.SelectCard(); }).Height(Theme::minTap);
    (look.narrow ? button.Wide() : button.Width(440)).Bind(card.button, card.text_price);

    // Stays hidden until Show reports the offer as taken.
    Widget taken = tile.Panel(Plate::veil, "Taken").Fill().Hidden();
    taken.Icon("tick", 200);
    card.objTaken = taken;
    return card;
}
