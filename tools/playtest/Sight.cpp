/*
 * Takes a snapshot of the shown buttons when constructed and answers questions from it; later
 * changes in the interface need a new Sight. Each button is filed under its outermost canvas, and
 * the list keeps the survey's order, so the last match is the foremost. OpenScreens and HasBadge
 * read the live interface instead.
 */
#include "playtest/Sight.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "ui/frame/MenuScreen.h"

namespace {

constexpr std::string_view bars[] = {"MenuCurrency",    "MenuNavigation", "MenuHomeProgress", "MenuGameBombs",
                                     "MenuBannerClose", "HouseBanner",    "CreativeTopMenu"};

// Climbs to the root and keeps the last canvas met, so nested canvases count as part of their
// screen. The node needs a canvas on itself or above it.
Canvas& ScreenOf(Node& node) {
    Canvas* outermost = nullptr;
    for (Node* above = &node; above; above = above->parent()) {
        if (auto* canvas = above->Get<Canvas>()) outermost = canvas;
    }
    return *outermost;
}

// An inactive node ends the search in its branch, so a lit badge under a hidden parent does not
// count.
bool ShowsBadge(Node& node) {
    return node.active() && (node.name() == "Badge" ||
                             std::ranges::any_of(node.children(), [](Node* child) { return ShowsBadge(*child); }));
}

}  // namespace

Sight::Sight() {
    for (InterfaceSurvey::ShownButton& shown : InterfaceSurvey::Buttons()) {
        const Canvas& screen = ScreenOf(shown.button->node());
        if (!screen.raycaster) continue;
        const std::string& name = screen.node().name();
        // Later buttons overwrite earlier ones, which leaves the foremost screen. The tap point is
        // read here because the next line moves `shown` away.
        if (shown.tapPoint && std::ranges::count(bars, name) == 0) foremost = name;
        seen.push_back({std::move(shown), name});
    }
}

const Sight::Seen* Sight::Find(std::string_view pattern) const {
    const auto found = std::find_if(seen.rbegin(), seen.rend(), [&](const Seen& each) {
        return each.tapPoint && each.button->interactable() && InterfaceSurvey::PathMatches(each.path, pattern);
    });
    return found == seen.rend() ? nullptr : &*found;
}

std::set<std::string> Sight::OpenScreens() {
    std::set<std::string> names;
    for (Canvas* canvas : Interface::Instance->shownCanvases()) {
        const auto* menu = canvas->node().Get<MenuScreen>();
        // A canvas with a MenuScreen counts by that menu's own state; one without counts when it
        // takes taps.
        if (menu ? menu->IsShow() : canvas->raycaster) names.insert(canvas->node().name());
    }
    return names;
}

bool Sight::HasBadge(Button& button) {
    return ShowsBadge(button.node());
}
