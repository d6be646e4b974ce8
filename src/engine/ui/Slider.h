#pragma once

#include "engine/ui/Control.h"

/// A value from 0 at its left to 1 at its right, which follows a finger. It draws nothing.
class Slider : public Control {
public:
    float value() const { return current; }
    /// Does not call `onChanged`.
    void SetValue(float value) { current = Clamp01(value); }

    void OnPress(Vector2 point) override { OnDrag(point); }
    bool TakesDrag(Vector2) const override { return interactable(); }
    void OnDrag(Vector2 point) override;

    std::function<void(float)> onChanged;
    float endMargin = 0;  ///< The travel stops this far from either end, to leave room for a knob.

private:
    float current = 0;
};
