#pragma once

#include "framework/data/UnlockType.h"
#include "ui/frame/MenuScreen.h"

#include <optional>

class NavigationTab;

/// The tab bar at the bottom of the menus, which slides between the home hub and its four neighbours.
class MenuNavigation : public MenuScreen, public SingleInstance<MenuNavigation> {
public:
    /// From left to right. The numbers index `DataGame::unlockButtons`.
    enum Tab { shop, upgrades, home, talents, artifacts, tabCount };

    /// Empty for a feature whose button is on the hub.
    static std::optional<Tab> TabOf(UnlockType type);

    /// Shows the bar with that tab active, or home for a negative one.
    void ShowMenu(int forceNavID);
    void HideMenu();
    void RefreshMenu();
    void RefreshNavigation();
    void RefreshHighlights();
    /// Points at a newly unlocked tab. The hub calls it when it has no hint of its own.
    void RefreshHelps();
    void HideHelp();
    void HideActiveMenu(NavAnimType type);

    int ActiveMenuID() const { return activeMenuID; }
    Vector3 UnlockPos(Tab tab) const;

    void SelectShop() { Select(shop); }
    void SelectUpgrades() { Select(upgrades); }
    void SelectHome() { Select(home); }
    void SelectTalents() { Select(talents); }
    void SelectArtifacts() { Select(artifacts); }

private:
    void Build() override;
    /// Shares the bar out among the tabs, after that many seconds of their movement.
    void ArrangeTabs(float seconds);
    void OnEnabled() override;
    void OnFrame() override;
    void Select(Tab tab);
    void RefreshArtifactsLabel();

    std::array<Ref<NavigationTab>, tabCount> tabs;
    Ref<Node> obj_help_layer;
    Ref<Label> textArtifactsEquipped;
    int activeMenuID = home;
    bool tabsMoving = false;
};
