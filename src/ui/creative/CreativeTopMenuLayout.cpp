/*
 * Builds the panel's widgets in code: a dialog with a row of tabs and one page for each tab. Pages
 * and presets are stored in a fixed order, because the handlers find both by index. The buttons
 * and the mode and bomb toggles call back into the panel's handlers.
 */
#include "ui/creative/CreativeTopMenu.h"

#include "framework/config/SceneSettings.h"
#include "gameplay/level/ABTestLogic.h"
#include "ui/creative/CreativePresets.h"
#include "ui/kit/Kit.h"

namespace {

Widget ToggleGrid(Widget page) {
    return page.Grid({440, Theme::minTap}, 2, 16);
}

// Returns the switch at the end of the row, which the panel keeps to read and set its state.
Ref<Toggle> AddToggle(Widget grid, std::string name, const Caption& caption, Widget::Action onChanged) {
    Widget row = grid.Panel(Plate::row).AsRow(12, {24, 0, 20, Theme::thinLip});
    row.Text(caption, Style::body).Tall().AlignLeft();
    return row.Switch(std::move(name)).OnTap(std::move(onChanged));
}

}  // namespace

void CreativeTopMenu::Build() {
    if (!SceneSettings::current().isCreativeActive) return;
    // At the top and without a backdrop, so that what a slider does can be seen below it.
    obj_menu_hud = node().AddChild("Menu");
    Widget panel = MenuCanvas::Overlay(*obj_menu_hud, MenuLayer::creative)
                       .Dialog(
                           "creative_title", [this] { ShowMenu(); }, 1010);
    panel.Top(Theme::topBarHeight + 80);
    const std::vector<Caption> titles{"creative_background", "creative_camera", "creative_player", "creative_modes",
                                      "creative_tests"};
    // Titles and pages are matched by position: tab 3 shows `objects[3]`, the modes. The calls of
    // `addPage` below therefore have to follow the order of the titles.
    tabs = panel.Tabs(titles, [this](int tab) { SelectSetup(tab); });
    const auto addPage = [&](const char* name) { return Widget(*objects.emplace_back(panel.Column(16).Named(name))); };

    Widget background = addPage("Background");
    // `presets` is filled in the order background, camera, player, the values 0, 1 and 2 of `Tab`
    // by which the handlers index it.
    presets.emplace_back(CreativePresets::Add(background, CreativePresets::background));
    Widget buttons = background.Row();
    buttons.Button("Random", Role::info, "creative_random", [this] { RandomBackground(); }).WithIcon("dice").Wide();
    buttons.Button("Green", Role::confirm, "creative_green", [this] { ForceGreenBackground(); }).Wide();
    presets.emplace_back(CreativePresets::Add(addPage("Camera"), CreativePresets::camera));
    presets.emplace_back(CreativePresets::Add(addPage("Player"), CreativePresets::player));

    static constexpr void (CreativeTopMenu::*modes[])() = {
        &CreativeTopMenu::ForseBonusMode, &CreativeTopMenu::ForseMultiplyMode, &CreativeTopMenu::ForseScalingMode,
        &CreativeTopMenu::SetCannonView,  &CreativeTopMenu::SetHelicopterView, &CreativeTopMenu::SetRocketView,
    };
    Widget modesPage = addPage("Modes"), grid = ToggleGrid(modesPage);
    // One group to a column.
    for (int mode : {0, 3, 1, 4, 2, 5}) {
        const std::string id = std::to_string(mode);
        // The index is the mode and not the place in the grid, so that `modeKeys` and ForceMode
        // mean the same toggle. The handler is copied into the callback, which outlives the loop's
        // variable.
        toggles_modes[mode] =
            AddToggle(grid, "Mode" + id, "creative_mode" + id, [this, select = modes[mode]] { (this->*select)(); });
    }
    toggles_all_bombs = AddToggle(grid, "AllBombs", "creative_all_bombs", [this] { ForceAllBombs(); });
    toggles_unlim_bombs = AddToggle(grid, "UnlimBombs", "creative_unlim_bombs", [this] { ForceUnlimBombs(); });
    modesPage.Button("Reload", Role::info, "creative_reload", [this] { SetBombID(); }).Width(520);

    Widget tests = ToggleGrid(addPage("Tests"));
    // Added in the order of the names, so a toggle's index is also the test's number that
    // RestoreTests passes on.
    for (const char* name : ABTestLogic::AB_names) toggles_abs.push_back(AddToggle(tests, name, Raw(name), {}));
    // MenuActivation flips this state, so the first call opens the panel.
    obj_menu_hud->SetActive(false);
}
