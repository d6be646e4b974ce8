/*
 * Builds a pooled reward card and moves it between its home node and a borrower's layout.
 * PrepareCard lends it and RevertParent takes it back; `cardUsed` tells the two states apart.
 */
#include "ui/frame/CardItem.h"

#include "ui/kit/Kit.h"

CardItem& CardItem::Build(Node& pool) {
    Widget card = Widget(pool).Card().Hidden();
    auto& item = card.Add<CardItem>();
    item.home = pool;
    item.face = card;
    item.button = card.Add<Button>();
    item.button->SetEnabled(false);
    return item;
}

void CardItem::Place(Node& card, Node& layout) {
    const Widget widget(card);
    widget.rect().SetParent(layout);
    layout.Get<Layout>() ? widget.Size(Theme::card) : widget.Fill();
    widget.rect().ignoresLayout = false;
    // A card taken back in the middle of a CardReveal may still be scaled to almost nothing.
    card.SetLocalScale(1);
}

void CardItem::PrepareCard(Node& layout, const Reward& reward) {
    // A card that is still lent is returned first, which also drops the tap action of its last
    // borrower.
    RevertParent();
    cardUsed = true;
    Place(node(), layout);
    Show(reward);
    node().SetActive(true);
}

void CardItem::Show(const Reward& reward) {
    shown = reward;
    RefreshText();
}

void CardItem::RefreshText() {
    face->Show(shown.icon(), Theme::Rarity(int(shown.rarity())), shown.label());
}

void CardItem::SetOrderIndex(int index) {
    node().SetSiblingIndex(index);
}

void CardItem::OnTap(std::function<void()> action) {
    button->SetEnabled(bool(action));
    button->onClick = std::move(action);
}

void CardItem::RevertParent() {
    // A second call does nothing, so cards already at home may be reverted again.
    if (!std::exchange(cardUsed, false)) return;
    node().SetActive(false);
    OnTap({});
    GetTransform().SetParent(*home);
}

RectTransform& CardItem::GetTransform() const {
    return face->rect();
}
