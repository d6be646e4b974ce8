#pragma once

#include "engine/scene/Component.h"
#include "framework/data/BombType.h"

class Button;
class Label;
class Motion;
class RectTransform;
class UiParticles;
class Widget;

/// One kind of bomb on the upgrades screen: its level, its attack, and what the next level costs.
class MenuUpgradesItem : public Component {
public:
    /// Builds one at the end of `row`.
    static MenuUpgradesItem& Add(Widget row, BombType type);

    void RefreshInfo();
    RectTransform& RectAction() const;

private:
    void SelectUpgrade();
    void RefreshLock();

    BombType bombTypeID{};
    Ref<Label> textLvl, textInfo, textPrice, textLock;
    Ref<Button> butAction;
    Ref<Node> imgBlocked;  ///< The veil, with the lock and its text.
    Ref<Motion> iconBump;
    Ref<UiParticles> burst;
};
