/*
 * Builds the talents screen and the cards on its track. The sale row stands at height 0 of the
 * track and the other rows at whole steps of moveOffset, so moving the one track node slides the
 * ladder, rows and level line together. The track hangs in a clipped view above the desk, which
 * holds the total and the buy button. Texts that change are built empty and filled by the refresh
 * methods.
 */
#include "economy/talents/MenuTalents.h"

#include "economy/talents/MenuTalentsItem.h"
#include "economy/talents/MenuTalentsLvl.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Landscape.h"

namespace {

constexpr float deskHeight = 400;    ///< Of the panel with the button, above the tab bar.
constexpr float firstRowRise = 205;  ///< From the desk to the middle of the talent that is for sale.
constexpr Vector2 bottomMiddle{0.5f, 0};

// `rungGap` must be above 0, or the loop would not end. The beams are drawn last and cover the
// ends of the rungs.
void DrawLadder(DrawList& list, const Rect& area, float rungGap) {
    constexpr float beam = 34;
    const Theme::Tones wood = Theme::TonesOf(Role::primary);
    const Outline ink{Theme::thinOutline, Theme::ink};
    for (float y = area.min.y; y < area.max.y; y += rungGap) {
        list.Box({{area.min.x + 4, y - 15}, {area.max.x - 4, y + 15}},
                 {.fill = {wood.bottom, wood.lip}, .outline = ink});
    }
    for (const float x : {area.min.x, area.max.x - beam}) {
        list.Box({{x, area.min.y}, {x + beam, area.max.y}}, {.fill = wood.bottom, .outline = ink});
    }
}

void DrawLevelLine(DrawList& list, const Rect& area) {
    const float y = area.center().y;
    // Dashes of 32 start every 62. The last one starts more than 40 before the right edge, so it
    // ends inside the area.
    for (float x = area.min.x + 20; x < area.max.x - 40; x += 62) {
        list.Line({x, y}, {x + 32, y}, 20, Theme::ink);
        list.Line({x, y}, {x + 32, y}, 10, Theme::TonesOf(Role::danger).top);
    }
}

}  // namespace

void MenuTalents::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::page, Backdrop::sky);
    constexpr float floor = Theme::tabBarHeight + deskHeight;
    page.Box("Scenery").Fill({0, 0, 0, floor - 296}).Box().FullWidth().Clipped().Add<Landscape>(370.0f);
    Widget view = page.Box("View").Fill({0, Theme::topBarHeight, 0, floor - 20}).Clipped();
    view.Rays(860, Theme::highlight).Pin(bottomMiddle, {0, firstRowRise + 20});
    // Rest stays put and Track moves inside it, so position 0 is the resting place. The extra 20
    // makes up for the view reaching 20 below the top of the desk.
    Widget track =
        view.Box("Rest").Size(Canvas::referenceSize.x, 1).Pin(bottomMiddle, {0, firstRowRise + 20}).Box("Track");
    rectTrack = track;
    // The rungs are 267 / 3 = 89 apart, so a slide of one row moves the ladder by exactly three
    // rungs, and the jump back does not show on it.
    track.Draw([](DrawList& list, const Rect& r) { DrawLadder(list, r, moveOffset / 3); }, "Ladder")
        .Size(200, 13 * moveOffset)
        .At(0, 5 * moveOffset);
    for (int i = 0; i < itemsCount; ++i) {
        const float y = float(i - nextRow) * moveOffset;
        Widget row = track.Box("Row").Height(moveOffset).At(0, y);
        Widget star = row.LevelStar(150).At(-400, 0);
        // Row 5 stands at 0 and its focus at -133.5, halfway to row 4. The level line goes there
        // when row 5 is the first one out of reach.
        itemsLvl[i] = star.Add<MenuTalentsLvl>(star.As<Label>(), y - moveOffset / 2);
        itemsUpgrade[i] = MenuTalentsItem::Add(row, i == nextRow);
    }
    Widget line = track.Draw(DrawLevelLine, "PlayerLevel").Size(Canvas::referenceSize.x, 60).At(0, 0);
    line.Tag("talent_your_level").Right(20);
    rectPlayerLevel = line;
    burst = view.Burst().Pin(bottomMiddle, {0, firstRowRise + 20});

    page.Panel(Plate::bar, "Top").Height(Theme::topBarHeight + Theme::outline).Top(-Theme::outline).FullWidth();
    Widget desk = page.Box("Desk").Height(floor).Bottom();
    desk.Panel(Plate::bar).FullWidth();
    Widget total = desk.Panel(Plate::dark, "Total").Height(140).Top(30).Sides(Theme::margin);
    total.Glow(220, Theme::highlight.WithAlpha(0.5f)).Left(-24);
    total.Icon("bolt", 116).Left(28);
    total.Text("talent_power", Style::label).Width(520).Top(16).Left(164).AlignLeft();
    total.Text("talent_power_about", Style::caption).Width(520).Bottom(20).Left(164).AlignLeft();
    textDamage = total.Text({}, Style::hero.Sized(76)).Width(280).Right(28).Animated(Motion::bump);

    Widget buy = desk.Button("Buy", Role::primary, {}, [this] { PurchaseTalent(); }).Size(800, Theme::mainButtonHeight);
    rectAction = buy.Top(194);
    // On a button 800 wide, the right inset of 330 ends the text 70 right of the middle; the price
    // plate begins at 226 - 140 = 86.
    textAction = buy.Text({}, Style::button).Fill({40, 8, 330, 24});
    textPrice = buy.Panel(Plate::pill)
                    .Size(280, 88)
                    .At(226, 6)
                    .Text({}, Style::plain.Sized(46))
                    .Fill({14, 0})
                    .Sprites({"coin"});
    imgBlock = buy.Panel(Plate::veil.Rounded(Theme::buttonRadius), "Locked");
    // Built after the texts but moved to the front of the button's children, so that the veil lies
    // beneath the text and the price.
    imgBlock->SetSiblingIndex(0);
    Widget(*imgBlock).Icon("lock", 104).Pin({0, 0.5f}, {-10, 4});
}

MenuTalentsItem& MenuTalentsItem::Add(Widget row, bool forSale) {
    Widget card = row.Panel(Plate::tile, "Talent").Size(580, 200).At(0, 0);
    auto& item = card.Add<MenuTalentsItem>();
    // An enabled card would begin to shrink at once.
    item.SetEnabled(false);
    // Belongs to the row and not to a talent: redraws pass the talents through the rows, while the
    // sale row stays where it is.
    item.forSale = forSale;
    item.plate = card;
    Widget face = card.Card("talent").Size(150).At(-192, 6).Bind(item.img);
    if (forSale) face.Animated(Motion::breathe);
    item.objLock = face.Icon("lock", 76).Pin({1, 0}, {-12, 22});
    item.textNumber = card.Text({}, Style::body).Width(350).At(84, 52);
    item.textValue = card.Text({}, Style::title).Width(350).At(84, -18).WithIcon("bolt");
    return item;
}

void MenuTalentsItem::ShowLock(bool locked) {
    objLock->SetActive(locked);
    // The lock wins over the sale, so the sale row loses its accent as well when the player's
    // level is too low for it.
    img->tone = locked ? Theme::common : forSale ? Theme::epic : Theme::rare;
    plate->plate = locked ? Plate::Tinted(Theme::common) : forSale ? Plate::Of(Role::primary, 200) : Plate::tile;
}
