#pragma once

#include "engine/scene/Component.h"
#include "framework/data/ArtifactItem.h"
#include "ui/frame/ICard.h"

class Button;
class CardFace;
class Widget;

/// An artifact's card on the artifact screens, and the reward cards' own for an artifact. A tap opens its info popup.
class ArtifactsItem : public Component, public ICard {
public:
    static ArtifactsItem& Add(Widget parent, std::string name, float size);

    /// Shows the stack with the count that it carries.
    void PrepareItem(ArtifactItem forceItem);
    /// Shows the player's own stack.
    void PrepareItem(int state, int id);
    /// Shows a vacant slot.
    void EmptyItem();
    /// For the inventory: follows the saves, and hides while the artifact is equipped or the player has none.
    void RefreshItem();
    void ForceNonSelectable();
    /// A tap only shows what the artifact does, with no equipping.
    void MarkJustView(bool value);
    void MarkEquippable(bool value);

    /// It draws itself, and has no label to lay out again.
    void RefreshText() override {}
    /// Back under the reward cards' pool, inactive.
    void RevertParent() override;
    void SetOrderIndex(int index) override;
    RectTransform& GetTransform() const override;
    const ArtifactItem& Item() const { return myInfo; }

    /// Sorts by rarity, then by the count at the last `PrepareItem`, then by family.
    int64_t OrderID() const { return orderID; }
    bool IsActive() const;
    /// All that is drawn; a list may switch it off without moving the card.
    Node& face() const;

private:
    void SelectItem();
    void ShowStack();

    Ref<Button> button;
    Ref<CardFace> img_card;
    Ref<Node> img_spec_icon, text_new, objEmpty, objBadge;
    ArtifactItem myInfo;
    int64_t orderID = 0;
    bool nonSelectable = false, isJustView = false;
};
