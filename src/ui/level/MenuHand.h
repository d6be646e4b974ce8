#pragma once

#include "ui/frame/MenuScreen.h"

/// A finger that follows the mouse while its right button is held, for screen recordings. It is off unless the scene
/// settings say `ActiveHAND`.
class MenuHand : public MenuScreen, public SingleInstance<MenuHand> {
public:
    void ShowHand();
    void HideHand() { Close(); }

private:
    static constexpr float followRate = 10;  ///< Per second.

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;

    Ref<Node> handTransform;
    Ref<Animator> anim_hand;
};
