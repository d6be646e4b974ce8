/*
 * Switches between the hub and its four neighbours and keeps the bar in step with them. Select
 * hides the old screen, shows the new one and then has RefreshNavigation give each tab its state.
 * The movement this starts is carried on by OnFrame through ArrangeTabs until no tab has any left.
 * Whether a tab is open is read from the saved unlockButtons, while hints and badges go by
 * HomeFeatures.
 */
#include "ui/home/MenuNavigation.h"
#include "framework/events/EventsManager.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/artifacts/MenuArtifacts.h"
#include "economy/shop/MenuShop.h"
#include "economy/talents/MenuTalents.h"
#include "economy/upgrades/MenuUpgrades.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataArtifacts.h"
#include "framework/data/DataGame.h"
#include "ui/frame/HighlightItem.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/NavigationTab.h"
#include "ui/kit/Theme.h"

#include <fmt/format.h>

namespace {

struct TabFeature {
    UnlockType type;
    MenuNavigation::Tab tab;
    std::string_view tip;
};

/// In the order of their hints.
constexpr TabFeature tabFeatures[] = {{UnlockType::nav_talents, MenuNavigation::talents, "help_talents0"},
                                      {UnlockType::nav_upgrades, MenuNavigation::upgrades, "help_upgrades0"},
                                      {UnlockType::nav_shop, MenuNavigation::shop, "help_shop0"},
                                      {UnlockType::nav_artifacts, MenuNavigation::artifacts, "help_artifacts0"}};

// Indexed by Tab, so the order must stay that of the enum.
constexpr PlacementType placements[] = {PlacementType::Shop, PlacementType::Upgrades, PlacementType::Home,
                                        PlacementType::Talents, PlacementType::Artifacts};

// MenuUnlock writes a 1 here when the icon of a tab's feature lands.
bool IsUnlocked(int tab) {
    return DataGame::data->unlockButtons[tab] > 0;
}

void ShowScreen(MenuNavigation::Tab tab, NavAnimType type) {
    switch (tab) {
    case MenuNavigation::shop: MenuShop::Instance->ShowMenu(type); break;
    case MenuNavigation::upgrades: MenuUpgrades::Instance->ShowMenu(type); break;
    case MenuNavigation::talents: MenuTalents::Instance->ShowMenu(type); break;
    case MenuNavigation::artifacts: MenuArtifacts::Instance->ShowMenu(type); break;
    default: MenuHome::Instance->ShowMenu(type);
    }
}

}  // namespace

std::optional<MenuNavigation::Tab> MenuNavigation::TabOf(UnlockType type) {
    const auto* found = std::ranges::find(tabFeatures, type, &TabFeature::type);
    return found == std::end(tabFeatures) ? std::nullopt : std::optional(found->tab);
}

void MenuNavigation::OnEnabled() {
    Listen(this, EventName::DateRefresh, &MenuNavigation::RefreshHighlights);
}

void MenuNavigation::OnFrame() {
    // ArrangeTabs clears the flag once each tab is in its pose, so a resting bar is not laid out
    // again.
    if (tabsMoving) ArrangeTabs(Time::unscaledDeltaTime());
}

void MenuNavigation::ShowMenu(int forceNavID) {
    Open();
    const Tab tab = forceNavID < 0 ? home : Tab(forceNavID);
    // Another tab's screen may have come up beneath the popup that now closes, and would have no way out.
    if (tab != activeMenuID) Select(tab);
    // Select sets this too, but it can return early, for instance during the walk. The bar takes
    // the requested tab either way.
    activeMenuID = tab;
    RefreshMenu();
}

void MenuNavigation::HideMenu() {
    // MenuHelp is shared with the hub, so it is closed from here only if the bar's own layer is
    // up.
    if (obj_help_layer->active()) HideHelp();
    Close();
}

void MenuNavigation::RefreshMenu() {
    constexpr float longEnough = 1;  ///< What changed while the bar was away does not play late.
    // The states have to be set first, as they decide where the tabs move. One second is well over
    // the 0.15 a tab needs to rise, so the tabs land at once and tabsMoving ends up false.
    RefreshNavigation();
    ArrangeTabs(longEnough);
}

void MenuNavigation::RefreshNavigation() {
    using State = NavigationTab::State;
    for (int i = 0; i < tabCount; ++i) {
        // Being locked wins over being active, so a locked tab never rises.
        tabs[i]->SetState(!IsUnlocked(i) ? State::off : i == activeMenuID ? State::active : State::stay);
    }
    // ArrangeTabs skips a hidden tab and shares its width among the others.
    if (!HomeFeatures::IsOn(UnlockType::nav_talents)) tabs[talents]->node().SetActive(false);
    tabsMoving = true;
    RefreshArtifactsLabel();
    RefreshHighlights();
}

void MenuNavigation::RefreshArtifactsLabel() {
    constexpr int slots = ArtifactsManager::slotCount;
    const DataArtifacts& data = *DataArtifacts::data;
    int inUse = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const ArtifactItem& item = data.equipped_info[slot];
        // A slot counts only if it names an artifact of which at least one is owned. With three
        // slots filled and one of those artifacts at a count of 0, the label starts with 2.
        inUse += !item.empty() && data.artifacts_count[item.state][item.id] > 0;
    }
    textArtifactsEquipped->SetText(IsUnlocked(artifacts) ? fmt::format("{}/{}", inUse, slots) : "");
    textArtifactsEquipped->color = inUse == slots ? Theme::TonesOf(Role::confirm).top : Theme::highlight;
}

void MenuNavigation::RefreshHighlights() {
    for (const TabFeature& feature : tabFeatures) {
        tabs[feature.tab]->badge->SetHighlight(HomeFeatures::IsReady(feature.type) && IsUnlocked(feature.tab));
    }
}

void MenuNavigation::RefreshHelps() {
    // Leaves a hint alone that is already up, whoever showed it.
    if (activeMenuID != home || MenuHelp::Instance->IsActive()) return;
    for (const auto& [type, tab, tip] : tabFeatures) {
        if (HomeFeatures::Status(type) != HomeFeatures::hintPending || !HomeFeatures::IsOn(type)) continue;
        // Returns with the first pending hint, so the others wait for a later call. Shop (0) and
        // upgrades (1) lie left of home (2), which makes the side flag true for them and false for
        // talents and artifacts.
        return MenuHelp::Instance->Spotlight(RectTransform::Of(tabs[tab]->node()), *obj_help_layer, tab < home, 110,
                                             tip);
    }
}

void MenuNavigation::HideHelp() {
    obj_help_layer->SetActive(false);
    MenuHelp::Instance->HideHelp();
}

// Goes by activeMenuID, so it must run before that changes.
void MenuNavigation::HideActiveMenu(NavAnimType type) {
    switch (activeMenuID) {
    case shop: MenuShop::Instance->HideMenu(type); break;
    case upgrades: MenuUpgrades::Instance->HideMenu(type); break;
    case talents: MenuTalents::Instance->HideMenu(type); break;
    case artifacts: MenuArtifacts::Instance->HideMenu(type); break;
    default: MenuHome::Instance->HideMenu(type);
    }
}

Vector3 MenuNavigation::UnlockPos(Tab tab) const {
    return tabs[tab]->node().position();
}

void MenuNavigation::Select(Tab tab) {
    // The currency bar can ask for the shop during the walk, whose end would bring the hub up over it.
    if (tab == activeMenuID || MenuHomeProgress::Instance->IsWalking()) return;
    // A tab's button goes by unlockButtons, but this looks at the feature's status, so a direct
    // call to SelectTalents is stopped as well.
    if (tab == talents && HomeFeatures::Status(UnlockType::nav_talents) <= HomeFeatures::locked) return;
    HideHelp();
    Sound(SndInterface::click_select);
    // From home (2) to talents (3) this is true: home hides with left and talents shows with
    // right. Going back swaps the two.
    const bool rightwards = tab > activeMenuID;
    HideActiveMenu(rightwards ? NavAnimType::left : NavAnimType::right);
    ShowScreen(tab, rightwards ? NavAnimType::right : NavAnimType::left);
    activeMenuID = tab;
    AnalyticManager::SetActivePlacement(placements[tab]);
    RefreshNavigation();
}
