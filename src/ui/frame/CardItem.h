#pragma once

#include "engine/scene/Component.h"
#include "ui/frame/ICard.h"
#include "ui/frame/Reward.h"

class Button;
class CardFace;
class RectTransform;

/// One of the pooled reward cards.
class CardItem : public Component, public ICard {
public:
    /// Makes one that waits, inactive, under `pool`.
    static CardItem& Build(Node& pool);
    /// Puts a pooled card of either kind under `layout`: sized as a card in a `Layout`, else filling it.
    static void Place(Node& card, Node& layout);

    /// Moves under `layout` and shows `reward`. Without a `Layout` there, it fills that rectangle.
    void PrepareCard(Node& layout, const Reward& reward);
    /// Changes what it shows, where it stands.
    void Show(const Reward& reward);
    /// Until it is returned. Otherwise taps pass through it.
    void OnTap(std::function<void()> action);
    void RefreshText() override;
    void RevertParent() override;
    void SetOrderIndex(int index) override;
    RectTransform& GetTransform() const override;

    bool CardUsed() const { return cardUsed; }
    const Reward& reward() const { return shown; }

private:
    Ref<Node> home;
    Ref<CardFace> face;
    Ref<Button> button;
    Reward shown;
    bool cardUsed = false;
};
