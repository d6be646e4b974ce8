/*
 * Builds the bar with its five tabs and shares its width out among those that are shown. Each tab
 * reports a weight that grows as it rises, and ArrangeTabs turns the weights into positions.
 */
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/NavigationTab.h"
#include "ui/kit/Kit.h"

void MenuNavigation::Build() {
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::navigation, MenuCanvas::Entrance::fromBottom);
    // The extra height equals the shift downwards, so the lower outline is off the screen and
    // tabBarHeight remains visible.
    screen.Panel(Plate::bar, "Bar")
        .Height(Theme::tabBarHeight + 2 * Theme::outline)
        .Bottom(-2 * Theme::outline)
        .FullWidth();

    struct Look {
        const char *name, *icon, *term;
    };
    // Indexed by Tab, like the buttons made from it.
    constexpr Look looks[] = {{"Shop", "shop", "nav_shop"},
                              {"Upgrades", "upgrade", "nav_upgrades"},
                              {"Home", "home", "nav_home"},
                              {"Talents", "bolt", "nav_talents"},
                              {"Artifacts", "vase", "nav_artifacts"}};
    for (int i = 0; i < tabCount; ++i) {
        tabs[i] =
            NavigationTab::Build(screen, looks[i].name, looks[i].icon, looks[i].term, [this, i] { Select(Tab(i)); });
    }
    textArtifactsEquipped = Widget(tabs[artifacts]->node()).Text({}, Style::small).Width(70).Pin({0, 1}, {44, -36});
    obj_help_layer = MenuHelp::AddDimming(screen, [this] { HideHelp(); });
    // Zero seconds move nothing, but give the tabs their first places.
    ArrangeTabs(0);
}

void MenuNavigation::ArrangeTabs(float seconds) {
    float total = 0, left = 0;
    tabsMoving = false;
    for (NavigationTab* tab : tabs) {
        // The operator does not short-circuit, so each tab advances even after one has reported
        // movement. The weights are summed after that, since they depend on it.
        tabsMoving |= tab->Advance(seconds);
        if (tab->node().active()) total += tab->weight();
    }
    for (NavigationTab* tab : tabs) {
        if (!tab->node().active()) continue;
        // With five tabs and one fully raised the total is 5.27: the raised one gets 1.27 / 5.27,
        // about 24% of the width, and the others about 19% each.
        const float width = Canvas::referenceSize.x * tab->weight() / total;
        tab->Pose(left, width);
        left += width;
    }
}
