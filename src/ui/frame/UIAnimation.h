#pragma once

#include "engine/scene/Component.h"

class Animator;
class Canvas;

/// Shows and hides the menu on its canvas, and switches a hidden one off so that it costs nothing. The menu's first
/// animator has the states "show" and "hide", and those with "_l" and "_r". A menu that is hiding takes no taps.
class UIAnimation : public Component {
public:
    /// Leaves the menu switched off. It runs by itself when the menu is created.
    void InitUIAnimation(float match);

    /// `prewarmed` jumps to the end of the clip.
    void ShowUI(bool prewarmed = false);
    void ShowUI_left() { Show("show_l", false); }
    void ShowUI_right() { Show("show_r", false); }
    void HideUI(bool prewarmed = false) { Hide("hide", prewarmed); }
    void HideUI_left() { Hide("hide_l", false); }
    void HideUI_right() { Hide("hide_r", false); }
    /// Shown, and not on its way out.
    bool IsShown() const { return isShow && !disableUI; }

    void EnableUI();
    void DisableUI();
    void UpdateRVItems();
    void ForceInteractable(bool value);
    void SetAlpha(float value);
    void OverwriteCanvasMatchValue(float value);
    /// Pixels to a canvas unit.
    float GetScale() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Show(std::string_view state, bool prewarmed);
    void Hide(std::string_view state, bool prewarmed);
    void SwitchAll(bool on);

    Ref<Canvas> canvas;
    Ref<Animator> animator;
    bool isShow = false;     ///< From a show until the switch-off that follows a hide.
    bool disableUI = false;  ///< What the timer switches off: everything, or else only the finished show clip.
    float disableTimer = 0;
};
