#pragma once

#include "engine/ui/Label.h"

/// The star beside the first and the last talent of a player level.
class MenuTalentsLvl : public Component {
public:
    MenuTalentsLvl(Label& text, float focusY) : textValue(text), focusY(focusY) {}

    void RefreshItem(int lvl) { textValue->SetText(std::to_string(lvl + 1)); }
    void ItemVisibility(bool value) { node().SetActive(value); }
    /// The height on the track that lies between its row and the one below.
    float FocusYPos() const { return focusY; }

private:
    Ref<Label> textValue;
    float focusY;
};
