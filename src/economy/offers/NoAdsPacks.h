#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Widget.h"

class CardOffer;

/// The no-ads offers as the shop and the popup both show them: one pack, or the pair with the VIP pack.
class NoAdsPacks : public Component {
public:
    static NoAdsPacks& Build(Widget parent);

    void Refresh();
    /// Nothing is left to buy in the current layout.
    static bool AllBought();

private:
    Ref<CardOffer> single, plain, vip;
    Ref<Node> objPair;
};
