#pragma once

#include "ui/frame/MenuScreen.h"

/// Turns stored experience into player levels when the home hub asks, and celebrates them.
class MenuNewUserLvl : public MenuScreen, public SingleInstance<MenuNewUserLvl> {
public:
    /// Gains every level that the experience pays for, all at the price of the first. True if there was one.
    bool VerifyNewUserLvl();

private:
    void Build() override;
    void ShowMenu();
    void HideMenu();
    void Continue();

    Ref<Label> text_lvl_id;
};
