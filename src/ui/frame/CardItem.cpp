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

void CardItem::PrepareCard(Node& layout, const Reward& reward) {
    RevertParent();
    cardUsed = true;
    GetTransform().SetParent(layout);
    const Widget card(node());
    layout.Get<Layout>() ? card.Size(Theme::card) : card.Fill();
    card.rect().ignoresLayout = false;
    Show(reward);
    node().SetActive(true);
}

void CardItem::Show(const Reward& reward) {
    shown = reward;
    face->Show(reward.icon(), Theme::Rarity(int(reward.rarity())), reward.label());
}

void CardItem::OnTap(std::function<void()> action) {
    button->SetEnabled(bool(action));
    button->onClick = std::move(action);
}

void CardItem::RevertParent() {
    if (!std::exchange(cardUsed, false)) return;
    node().SetActive(false);
    OnTap({});
    GetTransform().SetParent(*home);
}

RectTransform& CardItem::GetTransform() const {
    return face->rect();
}
