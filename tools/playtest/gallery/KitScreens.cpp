// Three made-up screens that show the kit's pieces working together.

#include "playtest/Gallery.h"
#include "ui/kit/Kit.h"

namespace {

// The bar sits on the currency layer as an overlay of its own, so it is built once and stays while
// the other screens come and go beneath or above it.
void AddCounters() {
    Widget bar = MenuCanvas::Overlay(Node::Create("Top"), MenuLayer::currency, MenuCanvas::Entrance::fromTop);
    Widget row = bar.Row(40).Height(Theme::topBarHeight).Sides(Theme::margin).Top();
    Widget experience = row.Bar(Role::info).Says(Raw("620/1K"));
    // The bar's value and its text are set apart and have to be kept in agreement by hand: 620 of
    // 1K is 0.62.
    experience.As<ProgressBar>().SetValue(0.62f);
    experience.LevelStar().Says(Raw("12")).Left(-20);
    row.Counter("Coins", "coin", [] {}).Says(Raw("12.4K"));
    row.Counter("Gems", "gem", [] {}).Says(Raw("350"));
}

void BuildStore() {
    Widget page = MenuCanvas::Page(Node::Create("Store"), MenuLayer::page);
    // The list leaves 200 free at the top and the tab bar's height at the bottom, and widgets go
    // into its content rather than into the list itself.
    Widget list = page.List().Fill({Theme::margin, 200, Theme::margin, Theme::tabBarHeight}).content().Padding({0, 60});
    list.Banner(Raw("Daily offers")).Timer(Raw("5h 20m")).Right(60);
    Widget grid = list.Grid({320, 370}, 3);
    // Counts the tiles and also picks their rarity. It goes up inside the Card call, so the checks
    // further down see 1 for the first tile and 6 for the last.
    int rank = 0;
    for (const char* icon : {"coin", "gem", "sticky", "ticket", "cluster", "rocket"}) {
        Widget tile = grid.Panel(Plate::tile).AsColumn(10, {24, 14, 24, 28});
        tile.Text(Raw(icon), Style::body);
        // The modulo wraps around the four rarities, so the fifth tile has the same one as the
        // first.
        tile.Card(icon, Theme::Rarity(rank++ % 4), "x12").Size(164);
        tile.Button("Buy", Role::primary, Raw("<sprite=0> 60")).Height(Theme::rowButtonHeight).Wide();
        if (rank == 1) tile.Badge();
        if (rank == 6) tile.Tag(Raw("-30%")).Pin({0.2f, 0.75f}).Turned(14);
    }
    list.Banner(Raw("Loot cases"), Role::video);
    Widget cases = list.Grid({492, 400}, 2);
    for (const Color tone : {Theme::rare, Theme::epic, Theme::legendary, Theme::highlight}) {
        Widget tile = cases.Panel(Plate::Tinted(tone)).AsColumn(6, {24, 14, 24, 28});
        tile.Glow(360);
        tile.Text(Raw("Loot case"));
        tile.Icon("case", 190).Animated(Motion::bob);
        tile.Button("Open", Role::confirm, Raw("1/1")).WithIcon("key").Size(320, Theme::rowButtonHeight);
    }
    page.Awning().Top(Theme::topBarHeight);
    // The bar is 12 taller than the tab bar and is pushed down by the same 12, which hides its
    // lower edge below the screen.
    page.Panel(Plate::bar).Height(Theme::tabBarHeight + 12).FullWidth().Bottom(-12);
}

void BuildChecklist() {
    Widget popup =
        MenuCanvas::Popup(Node::Create("Checklist"), {.title = Raw("Task center"), .onClose = [] {}, .height = 1400});
    // The node's name and the dropdown's name form the path "Checklist/Period" that the page taps,
    // so they have to change together.
    popup.Dropdown("Period", {"Daily", "Weekly", "Trophies"});
    popup.Timer(Raw("New tasks in 5h 20m"));
    Widget list = popup.List("List", 16).content();
    for (int i = 0; i < 9; ++i) {
        // The first two rows are ready to claim, the fifth is done, and the others are in
        // progress. The plate, the bar and the button follow from these two flags.
        const bool ready = i < 2, done = i == 4;
        Widget row = list.Panel(ready ? Plate::rowReady : done ? Plate::rowDone : Plate::row).Height(150);
        row.AsRow(20, {18, 0, 18, Theme::thinLip}).Card("medal", Theme::rare, "20").Size(116);
        Widget middle = row.Column(6);
        middle.Text(Raw("Throw 20 sticky bombs"), Style::body).AlignLeft();
        middle.Bar(ready ? Role::confirm : Role::info).Says(Raw("6 / 10")).As<ProgressBar>().SetValue(ready ? 1 : 0.6f);
        row.Button("Claim", ready ? Role::confirm : Role::info, Raw(ready ? "Claim" : "Go"))
            .Size(220, Theme::rowButtonHeight)
            .As<Button>()
            .SetInteractable(!done);
    }
}

void BuildPrize() {
    Widget screen =
        MenuCanvas::Page(Node::Create("Prize"), MenuLayer::reward, Backdrop::event, MenuCanvas::Entrance::pop);
    screen.Confetti();
    screen.Rays(760).At(0, 620);
    screen.Icon("trophy", 280).At(0, 640);
    screen.Ribbon(Raw("Toppled!"), 720).At(0, 440);
    screen.Text(Raw("Level 4.2 complete"), Style::highlight).At(0, 270);
    Widget cards = screen.Grid({230, 230}).At(0, 60);
    // The second card starts 0.06 seconds after the first, so they pop in one by one.
    cards.Card("coin", Theme::common, "1,250").Animated(Motion::pop, 0.2f);
    cards.Card("blueprint", Theme::rare, "x6").Animated(Motion::pop, 0.26f);
    Widget buttons = screen.Row().Sides(80).Bottom(140);
    buttons.Button("Double", Role::video, Raw("2x")).WithIcon("video").Wide().Chip(Raw("<sprite=1> +1,250")).Top(-40);
    buttons.Button("Continue", Role::confirm, Raw("Continue")).Wide();
}

const GalleryPage page("kit_screens", [](Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::emptyScene);
    // Takes plain functions, as the builders need nothing from the page. The second of running
    // lets entrances and pops finish before the picture.
    const auto show = [&](void (*build)(), const char* name) {
        build();
        driver.Run(1);
        gallery.Save(name);
    };
    // The screens are never closed, so each one opens over those before it and the order here
    // decides what is seen behind.
    AddCounters();
    show(BuildStore, "kit_page");
    show(BuildChecklist, "kit_popup");
    // This has to happen before the prize is built, while the checklist is still on top and can
    // take the tap.
    driver.Tap("Checklist/Period");
    driver.Run(0.5f);
    gallery.Save("kit_dropdown");
    show(BuildPrize, "kit_event");
});

}  // namespace
