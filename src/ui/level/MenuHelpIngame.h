#pragma once

#include "ui/frame/MenuScreen.h"

/// Teaches a level's controls: first to swipe, then to tap.
class MenuHelpIngame : public MenuScreen, public SingleInstance<MenuHelpIngame> {
public:
    /// At the start of a level; it decides whether the player needs it.
    void Show();
    /// A tap has acted on the level.
    void TrackTap() { HideHelp(); }
    void HideHelp();
    bool ShowsSwipeHint() const { return isShow && help1; }

private:
    static constexpr float hide_slide = 1;  ///< Seconds of swiping that end the first hint.
    static constexpr float hide_help2 = 5;  ///< Seconds that the second hint stays.

    void Build() override;
    void OnCreated() override { SetEnabled(false); }
    void OnFrame() override;
    void StartHint(bool swipe);

    Ref<Node> objSwipe, objTap, img_block_tap;
    Ref<Label> text_help;
    bool help1 = false;  ///< The swipe hint shows; otherwise the tap hint.
    float timer = 0;
    int helpShown = 0;
};
