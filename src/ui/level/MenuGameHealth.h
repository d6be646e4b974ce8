#pragma once

#include "ui/frame/MenuScreen.h"

/// The HUD's bar of the health that the level has left. A pale bar behind it trails every drop.
class MenuGameHealth : public MenuScreen, public SingleInstance<MenuGameHealth> {
public:
    void ShowMenu();
    void HideMenu() { Close(); }
    /// `value` is the health left, and `invert` the same as a share of the whole.
    void UpdateHealth(double value, float invert);
    /// The title and the bar, in screen pixels.
    void AddHudRects(std::vector<Rect>& rects) const;

private:
    static constexpr float delay_change = 0.5f;  ///< Seconds from the first hit until the pale bar follows.
    static constexpr float delay_speed = 16;     ///< Per second.

    void Build() override;
    void OnFrame() override;

    Ref<ProgressBar> bar;  ///< Its `lag` is the pale bar.
    Ref<Label> text_health, text_level;
    bool healthChanged = false;
    float delay_timer = 0;
};
