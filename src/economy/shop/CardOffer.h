#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Widget.h"

class Label;
class PushButton;
class RewardBundle;

/// The large tile of a purchasable offer: a stage pack, a no-ads pack or the double reward.
class CardOffer : public Component {
public:
    struct Look {
        std::string name;  ///< What tools find its button "Buy" under.
        Caption title;
        std::string icon;
        Color tone;
        bool narrow = false;  ///< Stands beside another one.
        Caption info;         ///< A line or two under the title.
    };

    static CardOffer& Build(Widget parent, const Look& look, Widget::Action buy);

    void Show(const RewardBundle& contents, const std::string& price, bool taken);
    void SetInfo(std::string_view term);

private:
    /// A moment in which no second tap counts, then the purchase.
    void SelectCard();

    Widget::Action buy;
    Ref<Node> itemTransform, objTaken;
    Ref<Label> text_info, text_price;
    Ref<PushButton> button;
};
