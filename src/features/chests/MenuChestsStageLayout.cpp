/*
 * Builds the chest cards and the screen around them: a scrolling track with a line down it, a head
 * with ribbon and back button, and a foot with the win pips and the open button. It creates nodes
 * and stores references, and leaves the changing texts, colours and states to PrepareChest, Redraw
 * and RefreshWins. Build must therefore come before those.
 */
#include "features/chests/MenuChestsStage.h"

#include "features/chests/ChestStage.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

ChestStage& ChestStage::Add(Widget track, int place, std::function<void()> onTap) {
    constexpr float disc = 290;
    const float side = place % 2 == 0 ? 1 : -1;
    Widget card = track.Box("Chest" + std::to_string(place)).Size(disc).OnTap(std::move(onTap));
    auto& self = card.Add<ChestStage>();
    card.Add<ViewportVis>();
    self.objRays = card.Rays(640).At(0, 0);

    Widget sign = card.Panel(Plate::dark, "Sign").Size(400, 150).At(side * 300, 0);
    // The sign spans 100 to 500 from the disc's centre and the disc reaches 145, so they overlap
    // by 45; the inset of 62 on that side keeps the text clear by 17.
    sign.AsColumn(0, side > 0 ? Insets{62, 0, 16, 0} : Insets{16, 0, 62, 0});
    self.text_kind = sign.Text({}, Style::label);
    self.text_wins = sign.Text({}, Style::caption.Sized(34));

    self.imgCard = card.Panel(Plate::tile).Fill();
    self.img_chest = card.Box("Icon").Size(220).At(0, 18).Add<ChestIcon>();
    self.text_lvl =
        card.Panel(Plate::Of(Role::info, 70).Rounded()).Size(130, 70).Bottom(-18).Text().Fill({10, 0, 10, 8});
    self.objTick = card.Icon("tick", 120).At(80, -50);
    return self;
}

void MenuChestsStage::Build() {
    constexpr float headRoom = 250, footRoom = 440, lineWidth = 44;
    Widget page = MenuCanvas::Page(node(), MenuLayer::feature);
    page.Sparkles();

    // The foot is 440 high, yet the list leaves 380 at the bottom, so the two overlap and no gap
    // opens between them.
    Widget list =
        page.List("List", 0, {0, focusOffset}).Fill({0, headRoom - Theme::ribbonHeight / 2, 0, footRoom - 60});
    snap = list.Add<ScrollSnap>();
    viewportOptimizer = list.Add<ViewportOptimizer>();
    Widget track = list.content().Box("Track").Size(lineWidth, cardStep * (chests_count - 1));
    track.Panel(Plate::pill).Fill({0, -focusOffset * 4});
    // SetLine rewrites the top inset alone; the bottom one, -250 * 4 = -1000, lets the line run on
    // past the last chest.
    rectProgressLine = track.Panel({.face = Theme::highlight, .radius = Radii::full, .outline = Theme::outline}, "Line")
                           .Fill({0, 0, 0, -focusOffset * 4});
    for (int place = 0; place < chests_count; ++place) {
        chestItems[place] = ChestStage::Add(track, place, [this, place] { SelectChest(place); });
        // Cards hang from the track's top at the same cardStep that SetLine uses, so the line's
        // start meets the active chest.
        Widget(chestItems[place]->node()).Pin({0.5f, 1}, {0, -cardStep * float(place)});
    }
    burst = page.Burst().At(0, 0);

    page.Panel(Plate::bar, "Head").Top(-10).Height(headRoom - 40).FullWidth();
    page.Ribbon("level_chests", 600).Top(headRoom - Theme::ribbonHeight - 10);
    page.IconButton("Back", Role::info, "back", [this] { SelectBack(); }).Top(Theme::margin).Left(Theme::margin);

    Widget foot = page.Panel(Plate::popup, "Foot").Sides(Theme::margin).Height(footRoom).Bottom(Theme::margin);
    foot.AsColumn(20, {Theme::popupPadding, 20, Theme::popupPadding, 20 + Theme::deepLip});
    foot.Text("chest_stage_about", Style::body);
    Widget pips = foot.Row(18);
    // Seven pips match the largest value in chestLvlCount; a larger need would show too few.
    for (ChestLvlItem& pip : chestLvlItems) {
        Widget disc = pips.Panel(Plate::well, "Win").Size(100).Bind(pip.imgCard);
        pip.textLvl = disc.Text({}, Style::heading.In(Theme::brown)).Fill();
        pip.imgDone = disc.Icon("check", 62).At(0, 5);
    }
    foot.Button("Open", Role::confirm, {}, [this] { SelectOpen(); })
        .Size(640, Theme::buttonHeight)
        .Bind(butOpen, text_open);
}
