#pragma once

#include "ui/frame/MenuScreen.h"

class MenuUpgradesItem;

/// The upgrades tab: one tile for each kind of bomb that can be made stronger.
class MenuUpgrades : public MenuScreen, public SingleInstance<MenuUpgrades> {
public:
    void ShowMenu(NavAnimType aimType);
    void HideMenu(NavAnimType aimType);
    void RefreshMenu();
    /// Whether any upgrade can be paid for, even that of a kind still locked.
    bool NeedToHighlight() const;

private:
    void Build() override;
    void RefreshHelps();

    std::vector<Ref<MenuUpgradesItem>> upgradeItems;
};
