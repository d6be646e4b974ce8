#pragma once

#include "ui/frame/MenuScreen.h"

/// Turns stored experience into player levels when the home hub asks, and celebrates them.
class MenuNewUserLvl : public MenuScreen, public SingleInstance<MenuNewUserLvl> {
public:
    /// Gains one level after another while the experience pays for the next, each at the price the chain began
    /// with. True if the first check found enough.
    bool VerifyNewUserLvl();

private:
    void Build() override;
    void ShowMenu();
    void HideMenu();
    void Continue();
    /// One check of the chain: a level if it is paid for, else the chain's end.
    bool CheckOnce();
    void DeductionCallBack(bool result);

    Ref<Label> text_lvl_id;
    bool showNewLvl = false;  ///< A level was gained in the current chain.
    bool checkAgain = false;  ///< The last charge was paid, so the chain goes on.
};
