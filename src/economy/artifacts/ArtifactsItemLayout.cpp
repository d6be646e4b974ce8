/*
 * Builds a square, tappable cell that holds both a vacant plate and a card face, and hands their
 * parts to the item that fills them later.
 */
#include "economy/artifacts/ArtifactsItem.h"

#include "ui/kit/Kit.h"

ArtifactsItem& ArtifactsItem::Add(Widget parent, std::string name, float size) {
    Widget cell = parent.Box(std::move(name)).Size(size);
    auto& item = cell.Add<ArtifactsItem>();
    // The tap holds a reference to the item, so it must not outlive the item.
    item.button = cell.OnTap([&item] { item.SelectItem(); });

    Widget vacant = cell.Panel(Plate::dark.Rounded(size * 0.18f), "Empty").Hidden().Bind(item.objEmpty);
    vacant.Icon("artifact_empty", size * 0.6f).Tint(Theme::pale.WithAlpha(0.4f));

    Widget card = cell.Card().Fill().Bind(item.img_card);
    item.img_spec_icon = card.Icon("crown", size * 0.32f).Pin({0, 1}, {size * 0.1f, -size * 0.08f}).Turned(20);
    item.text_new = card.Tag("inv_new", Role::confirm).Pin({0.5f, 1}, {0, -6}).Scaled(0.8f);
    item.objBadge = card.Badge().Hidden();
    return item;
}
