#pragma once

#include "engine/ui/Button.h"

/// A button that a tap turns on and off.
class Toggle : public Button {
public:
    void OnTap(Vector2 point) override {
        if (!interactable()) return;
        isOn = !isOn;
        if (onChanged) onChanged(isOn);
        Button::OnTap(point);
    }

    bool isOn = false;
    std::function<void(bool)> onChanged;  ///< Only for the player's changes.
};
