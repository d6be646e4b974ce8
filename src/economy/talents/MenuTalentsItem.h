#pragma once

#include "engine/scene/Component.h"

class CardFace;
class Label;
class Panel;
class Widget;

/// One talent on the track.
class MenuTalentsItem : public Component {
public:
    /// Builds one in `row`. The talent that is for sale stands out.
    static MenuTalentsItem& Add(Widget row, bool forSale);

    /// `talent` counts from 0 along the whole track; `locked` when the player's level does not reach it.
    void RefreshItem(int talent, bool locked);
    void ItemVisibility(bool value);
    /// Shrinks away, until the next refresh.
    void HideItem() { SetEnabled(true); }

private:
    void OnFrame() override;
    void ShowLock(bool locked);

    Ref<Label> textValue, textNumber;
    Ref<CardFace> img;
    Ref<Panel> plate;
    Ref<Node> objLock;
    bool forSale = false;
    float curScale = 1;
};
