#pragma once

#include "engine/scene/Component.h"
#include "ui/kit/Widget.h"

class Label;
class PushButton;

/// The shop's three loot cases: what they hold, the guarantees, and the buttons that open them.
class LootCaseShelf : public Component {
public:
    /// The super case goes into `superSection`, the other two into `section`.
    static LootCaseShelf& Build(Widget superSection, Widget section);
    void Refresh();

    Ref<Node> objButLootCaseSimpleFree, objButLootCaseEpicFree;  ///< The video buttons.

private:
    struct OpenButton {
        Ref<PushButton> button;
        Ref<Label> text;
        Ref<Node> badge;

        void ShowKeys(int keys, std::string_view icon) const;
        void ShowPrice(int cases, double gems) const;
    };

    Ref<Label> textLootCaseSimpleContains, textLootCaseEpicContains, textLootCaseEpicSpecial;
    Ref<Label> textLootCaseSuperContains, textLootCaseSuperSpecial;
    OpenButton openSimple, openEpic, openSuper, openSuperTen;
};
