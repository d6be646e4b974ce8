#pragma once

#include "ui/frame/MenuScreen.h"

/// Asks whether the player really gives the level up.
class MenuPauseToMenu : public MenuScreen, public SingleInstance<MenuPauseToMenu> {
public:
    void ShowMenu() { Open(); }
    void HideMenu() { Close(); }

private:
    void Build() override;
    void Yes();
    void No();
};
