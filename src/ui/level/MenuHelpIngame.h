#pragma once

#include "ui/frame/MenuScreen.h"

class Motion;

/// Teaches a level's controls: first to swipe, then to tap.
class MenuHelpIngame : public MenuScreen, public SingleInstance<MenuHelpIngame> {
public:
    /// At the start of a level; it decides whether the player needs it.
    void Show();
    /// A tap has acted on the level.
    void TrackTap() { HideHelp(); }
    void HideHelp();
    bool ShowsSwipeHint() const { return isShow && help1; }
    /// How much of the swiping that ends the first hint is done, 0 to 1.
    float SwipeProgress() const { return help1 ? Clamp01(timer / hide_slide) : 1; }

private:
    static constexpr float hide_slide = 1;  ///< Seconds of swiping that end the first hint.
    static constexpr float hide_help2 = 5;  ///< Seconds that the second hint stays.

    void Build() override;
    void OnCreated() override { SetEnabled(false); }
    void OnEnabled() override;
    void OnFrame() override;
    void StartHint(bool swipe);
    void OnTouchStart(Vector2 position);
    void OnTouchEnd(Vector2 position);

    Ref<Node> objSwipe, objTap, img_block_tap;
    Ref<Motion> swipeShake;  ///< Draws the eye to the hint when the blocker refuses a tap.
    Ref<Label> text_help;
    bool help1 = false;  ///< The swipe hint shows; otherwise the tap hint.
    int helpShown = 0;   ///< In this run.
    float timer = 0;
    double touchStart = 0;  ///< Unscaled seconds.
    Vector2 touchFrom;
};
