#pragma once

#include "engine/scene/Component.h"

class Animator;
class Canvas;
class IRVItem;
class Label;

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
    /// The switch-off of a hide, for a menu whose clip is played by someone else.
    void BeginDisableUI();
    /// True switches the canvas alone off once the delay has passed; false brings the menu back at its shown pose.
    void DisableCanvas(bool value);
    void CanvasStatus(bool value);

    /// Collects the labels again, for a screen that has made new ones, and switches the menu off.
    void RefreshTexts();
    /// Typesets every label whose text or size has changed, so that the first frame on show costs no more.
    void UpdateTexts();
    /// Collects and prepares the video buttons' decorations again, for a screen that has made new ones.
    void RefreshRVItems();
    void UpdateRVItems();

    void ForceInteractable(bool value);
    void SetAlpha(float value);
    void OverwriteCanvasMatchValue(float value);
    /// Pixels to a canvas unit.
    float GetScale() const;
    /// 0 while the canvas is switched off.
    float GetActiveScale() const;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Show(std::string_view state, bool prewarmed);
    void Hide(std::string_view state, bool prewarmed);
    void SwitchAll(bool on);
    void CollectTexts();
    /// True once `disableTimer`, which has just gained this frame's delta, is past the delay.
    bool Elapsed();

    Ref<Canvas> canvas;
    Ref<Animator> animator;
    std::vector<Ref<Label>> texts;
    std::vector<Ref<Component>> rvItems;  ///< Each is also an `IRVItem`.
    bool isShow = false;                  ///< From a show until the switch-off that follows a hide.
    bool disableAnim = false;             ///< After a show: the finished show clip is to be switched off.
    bool disableUI = false;               ///< After a hide: everything is to be switched off.
    bool disableCanves = false;           ///< The canvas alone is to be switched off.
    float disableTimer = 0;               ///< Scaled seconds since the last show, hide or canvas request.
};
