#pragma once

#include "ui/frame/MenuScreen.h"

/// How the league works, with this season's dates.
class MenuTournamentRules : public MenuScreen, public SingleInstance<MenuTournamentRules> {
public:
    void ShowMenu();

private:
    void Build() override;
    void RefreshMenu();
    void SelectClose();

    Ref<Label> text_desc;
};
