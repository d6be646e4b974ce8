#pragma once

#include "engine/ui/Graphic.h"
#include "ui/kit/Theme.h"

/// A round track that fills from the left, or from the bottom if it is taller than wide.
class ProgressBar : public Graphic {
public:
    explicit ProgressBar(Role role) : role(role) {}

    float value() const { return current; }
    /// 0..1; anything else is clamped.
    void SetValue(float value) { current = value > 0 ? Clamp01(value) : 0; }

    /// Also the track of a slider.
    static void DrawBar(DrawList& list, const Rect& area, Fill face, float value, float lag = 0);

    Role role;
    std::optional<Fill> face;  ///< Takes the place of the role's colours.
    float lag = 0;             ///< A pale second bar shows up to here.
    bool lagFollows = false;   ///< `lag` trails a falling value by itself.

private:
    void Draw(DrawList& list, const Rect& area) override;

    float current = 0;
};
