// Every widget of the kit on one sheet.

#include "playtest/Gallery.h"
#include "ui/kit/Kit.h"

namespace {

// Puts the heading into the parent and hands the same parent back, so that a caller can add the
// first row of the section in one chain.
Widget Section(Widget parent, std::string heading) {
    parent.Text(Raw(std::move(heading)), Style::caption).AlignLeft();
    return parent;
}

void AddButtons(Widget sheet) {
    // The page later finds the last button as "Row/Pressed", so its name and its place in this row
    // matter.
    Widget row = Section(sheet, "BUTTONS").Row().Height(150);
    row.Button("Begin", Role::primary, Raw("Begin")).Wide();
    row.Button("Claim", Role::confirm, Raw("Claim")).Wide();
    row.Button("Video", Role::video, Raw("2x")).WithIcon("video").Wide();
    row.Button("GiveUp", Role::danger, Raw("Give up")).Wide();
    row.Button("Go", Role::info, Raw("Go")).Wide();
    row.Button("Locked", Role::primary, Raw("Locked")).WithIcon("lock").Wide().As<Button>().SetInteractable(false);
    // Looks like any other button here. The page holds it down just before the picture is taken.
    row.Button("Pressed", Role::primary, Raw("Pressed")).Wide();
}

void AddPopup(Widget column) {
    Section(column, "POPUP").Gap(40);
    Widget popup = column.Dialog(
        Raw("Settings"), [] {}, 820);
    popup.Tabs({Raw("Sound"), Raw("Game"), Raw("Help")})["Tab1"].Badge();
    // Makes a row with its label and returns the row, so the caller adds the control. The labels
    // share a width of 210, which lines up the controls behind them.
    const auto setting = [&](std::string name) {
        Widget row = popup.Row().Height(88);
        row.Text(Raw(std::move(name)), Style::item).Width(210).AlignLeft();
        return row;
    };
    setting("Music").Slider("Music").As<Slider>().SetValue(0.7f);
    setting("Effects").Slider("Effects").As<Slider>().SetValue(0.4f);
    // Kept in a variable, unlike the rows above, because several controls go into this one.
    Widget switches = setting("Shake");
    switches.Switch("On").As<Toggle>().isOn = true;
    switches.Switch("Off");
    // An empty box that sets the checkbox apart from the switches.
    switches.Box();
    switches.Checkbox("Check").As<Toggle>().isOn = true;
    // The names are in Latin, Cyrillic and Japanese script, so the sheet also shows whether the
    // font has their letters.
    setting("Language").Dropdown("Language", {"English", "Русский", "日本語"});
    setting("Name").TextField("Name", Raw("Your name"));
    Widget buttons = popup.Row();
    buttons.Button("Reset", Role::danger, Raw("Reset")).Wide();
    buttons.Button("Save", Role::confirm, Raw("Save")).Wide();
}

void AddDisplays(Widget column) {
    Widget cards = Section(column, "REWARD CARDS").Row();
    cards.Card("coin", Theme::common, "1,200");
    cards.Card("blueprint", Theme::rare, "x12");
    cards.Card("cluster", Theme::epic, "x3");
    cards.Card("rocket", Theme::legendary, "x1");

    Section(column, "BARS").Bar(Role::confirm, 52).Says(Raw("62 / 100")).As<ProgressBar>().SetValue(0.62f);
    // A reference to the bar itself, since two of its fields are set and a copy would leave the
    // shown one unchanged.
    auto& health = column.Bar(Role::danger, 52).Says(Raw("45%")).As<ProgressBar>();
    health.SetValue(0.45f);
    // Lies above the value, so the stretch from 0.45 to 0.63 shows as health that was just lost.
    health.lag = 0.63f;
    Widget experience = column.Bar(Role::info).Says(Raw("800 / 1,000"));
    experience.As<ProgressBar>().SetValue(0.8f);
    experience.LevelStar().Says(Raw("12")).Left(-16);

    Widget pills = Section(column, "COUNTERS AND BADGES").Row().Height(90);
    pills.Counter("Coins", "coin", [] {}).Says(Raw("12.4K"));
    pills.Timer(Raw("5h 20m"));
    // A badge hangs on another widget, so a box of the badge's own size carries it here.
    pills.Box().Size(Theme::badge).Badge("3").At(0, 0);
    pills.Tag(Raw("NEW"));

    Widget rounds = Section(column, "FEATURES").Row(48).Height(170).AlignTop();
    rounds.FeatureButton("Chests", "chest", Raw("Chests")).Badge("2");
    rounds.FeatureButton("Wheel", "wheel", Raw("Wheel"));
    rounds.IconButton("Pause", Role::info, "pause");
    rounds.RoundButton("Info", Role::info, "info");
    rounds.Spinner(110);
    column.Banner(Raw("Daily offers")).Timer(Raw("5h 20m")).Right(60);
    Widget prices = column.Row();
    prices.Button("Buy", Role::primary, Raw("<sprite=0> 150")).Size(260, Theme::rowButtonHeight);
    // An icon inside a text can be given by its name, as here, or by a number, as in the price
    // above.
    prices.Chip(Raw("<sprite=coin> +1,250"));
    prices.Amount("trophy", Raw("1,365"));
}

void AddHintsAndType(Widget column) {
    // A plain box doesn't arrange what is in it, so the tooltip and the button are placed by their
    // own offsets within its height of 520.
    Widget stage = Section(column, "TOOLTIP AND TUTORIAL HAND").Box().Height(520);
    Widget tip = stage.Tooltip({}, 0.4f).At(-60, 40).Row();
    tip.Card("sticky", Theme::rare).Size(120);
    Widget words = tip.Column(4);
    words.Text(Raw("Sticky bomb"), Style::item).AlignLeft();
    words.Text(Raw("Sticks to any wall."), Style::note).AlignLeft();
    Widget upgrade = stage.Button("Upgrade", Role::confirm, Raw("Upgrade")).Width(330).At(-60, -60);
    // The ring and the hand are added to the button, so they move along with it.
    upgrade.FocusRing();
    upgrade.Hand().At(130, -20);

    Section(column, "TYPE").Text(Raw("Hero 96"), Style::hero);
    column.Text(Raw("Title 68"), Style::title);
    Widget sizes = column.Row().FitWidth();
    sizes.Text(Raw("Button 52"), Style::button);
    sizes.Text(Raw("Label 40"), Style::label);
    sizes.Text(Raw("Small 28"), Style::small);
    // The paragraph stands on a light tile because this style has no outline to set it off from a
    // darker ground.
    column.Panel(Plate::tile)
        .AsColumn(0, 32)
        .Paragraph(Raw("Body 34 on cream has no outline, and wraps when it is long."));
}

/// The icons that the screens use most, under the names that players know them by.
constexpr std::pair<const char*, const char*> kitIcons[] = {
    {"coin", "coin"},           {"gem", "gem"},           {"xp", "XP star"},
    {"ticket", "skip ticket"},  {"key", "silver key"},    {"goldkey", "gold key"},
    {"chest", "chest"},         {"medal", "task points"}, {"case", "loot case"},
    {"blueprint", "blueprint"}, {"gift", "pack"},         {"bolt", "power"},
    {"sticky", "sticky"},       {"timed", "timed"},       {"impact", "impact ball"},
    {"cluster", "cluster"},     {"rocket", "rocket"},     {"barrel", "barrel"},
    {"trophy", "trophy"},       {"calendar", "calendar"}, {"wheel", "wheel"},
    {"video", "video"},         {"gear", "gear"},         {"lock", "lock"},
    {"tick", "tick"},           {"clock", "timer"},       {"tasks", "tasks"},
    {"flag", "track"},          {"offer", "offer"},       {"chain", "chain"},
    {"patrol", "patrol"},       {"target", "bonus"},      {"shop", "shop"},
    {"upgrade", "upgrades"},    {"home", "home"},         {"vase", "artifacts"},
};

void AddIcons(Widget sheet) {
    // Twelve cells of 210 with gaps of 16 and a padding of 20 on both sides take 2520 + 176 + 40 =
    // 2736, which just fits the sheet's width of 2760. The 36 icons fill three rows.
    Widget grid = Section(sheet, "ICONS").Panel(Plate::dark).AsGrid({210, 200}, 12, 16, {20, 20}).FitHeight();
    // The first name of a pair finds the icon, and the second is only the caption under it.
    for (const auto& [icon, name] : kitIcons) {
        Widget cell = grid.Column(6);
        cell.Panel(Plate::slot).Size(150).Icon(icon, 116);
        cell.Text(Raw(name), Style::small);
    }
}

const GalleryPage page("kit_sheet", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::emptyScene, [](DriverOptions& o) { o.size = {1800, 1512}; });
    Widget window = MenuCanvas::Page(Node::Create("Sheet"), MenuLayer::page).parent();
    // The sheet is laid out larger than the window and scaled down to fit: 2760 * 0.785 is about
    // 2167 wide, and 2300 * 0.785 about 1806 high.
    Widget sheet = window.Column().Size(2760, 2300).Scaled(0.785f).AlignTop();
    AddButtons(sheet);
    Widget columns = sheet.Row(64).AlignTop();
    // The first two columns have fixed widths. With two gaps of 64 they take 1748 of the 2760, and
    // the rest is left to the third column.
    AddPopup(columns.Column().Width(820));
    AddDisplays(columns.Column(28).Width(800));
    AddHintsAndType(columns.Column());
    AddIcons(sheet);
    // The layout needs to have run before the button's position is read, or the press could land
    // elsewhere.
    driver.Run(0.3f);
    // The press isn't released, so the button is still held down when the picture is saved.
    driver.Press(sheet["Row/Pressed"].node().position());
    driver.Run(0.2f);
    gallery.Save("kit_sheet");
});

}  // namespace
