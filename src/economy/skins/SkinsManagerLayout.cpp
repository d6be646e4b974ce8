/*
 * Builds the skins screen and its cards, and paints a card's state. Each type gets a button and a
 * grid of looks, stored under the type's number in `anim_types` and `skinCase`. `SkinCase::Add`
 * only wires up a card; its text, plate colours and lock follow when `ShowSkins` updates the cards
 * and each calls `ShowState`.
 */
#include "economy/skins/SkinsManager.h"

#include "economy/skins/SkinCase.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/level/StaticValues.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

namespace {

/// An open glove, in units around the middle of its picture.
void DrawGlove(DrawList& list, Vector2 center, Color color) {
    struct Stroke {
        Vector2 from, to;
        float width;
    };
    constexpr Stroke fingers[] = {{{-18, 0}, {-28, 48}, 28},
                                  {{4, 0}, {4, 58}, 28},
                                  {{24, 0}, {36, 46}, 28},
                                  {{-14, -26}, {-54, -2}, 28},
                                  {{0, -12}, {6, -12}, 72}};
    // The ink strokes all come before the coloured ones, so that colour covers the ink where
    // fingers meet the palm and only the outer edge stays. A finger 28 wide is 38 in ink and 26 in
    // colour, which leaves 6 on each side.
    for (const auto& [from, to, width] : fingers) list.Line(center + from, center + to, width + 10, Theme::ink);
    for (const auto& [from, to, width] : fingers) list.Line(center + from, center + to, width - 2, color);
    list.Line(center + Vector2{-30, 36}, center + Vector2{-32, 47}, 6, Theme::glint);
    // Drawn last, to cover the lower end of the palm.
    list.Box({center + Vector2{-38, -72}, center + Vector2{44, -38}},
             {.fill = Theme::white, .radii = 14, .outline = {Theme::outline, Theme::ink}});
}

void DrawShell(DrawList& list, Vector2 center, Color color) {
    list.Circle(center, 64, {color.Mixed(Theme::white, 0.3f), color}, {Theme::outline, Theme::ink});
    list.Line(center + Vector2{-36, 18}, center + Vector2{-20, 36}, 10, Theme::glint);
}

}  // namespace

void SkinsManager::Build() {
    Widget page = MenuCanvas::Overlay(node(), MenuLayer::feature);
    page.Sparkles();
    page.Ribbon("skins_title").Top(Theme::topBarHeight);
    page.CloseButton([this] { CloseSkins(); }).Pin({1, 1}, {-84, -Theme::topBarHeight - 50});

    Widget shelf = page.Box("Shelf").Height(900).Bottom();
    shelf.Panel(Plate::bar).FullWidth();
    Widget types = shelf.Row(14).Height(170).Top(30).Sides(Theme::margin);
    for (int type = 0; type < typeCount; ++type) {
        Widget button =
            types.Button(fmt::format("Type{}", type), Role::disabled, {}, [this, type] { SelectType(type); })
                .Bind(anim_types[type]);
        button.Size(156, 160);
        if (type == hands) {
            button.Icon("glove", 112).At(0, 6);
        } else {
            button.Icon({}, 92).At(0, 22).As<Image>().sprite = BombManager::SprBombIcons(BombType(type));
            button.Icon("lock", 56).Pin({1, 1}, {-18, -16});
            // The sprite number counts from 0 in the list given below, so 3 is the star.
            button.Text(Raw(NumberFormat::FormatValue(StaticValues::bombs_unlock[type]) + "<sprite=3>"), Style::small)
                .Sprites({"coin", "gem", "video", "star"})
                .Bottom(18);
        }

        Widget list =
            shelf.GridList(fmt::format("Looks{}", type), {320, 310}, 3).Fill({Theme::margin, 210, Theme::margin, 0});
        for (int id = 0; id < LookCount(type); ++id) skinCase[type].push_back(SkinCase::Add(list.content(), type, id));
        // Stays hidden, as `SelectType` turns the bomb types down, but its cards are still updated
        // with the others.
        if (type != hands) list.Hidden();
    }
}

SkinCase& SkinCase::Add(Widget grid, int typeID, int caseID) {
    Widget card = grid.Panel(Plate::tile, fmt::format("Look{}", caseID));
    auto& look = card.Add<SkinCase>();
    look.case_type = typeID;
    look.case_id = caseID;
    look.background = card.OnTap([&look] { look.Select(); });

    const Color color = SkinsManager::MaterialOf(typeID, caseID)->tint;
    const auto draw = typeID == SkinsManager::hands ? DrawGlove : DrawShell;
    card.Glow(260, color.WithAlpha(0.6f)).At(0, 50);
    // Captures `draw` and `color` by value, since both are locals and the card is painted after
    // this function has returned.
    card.Draw([=](DrawList& list, const Rect& r) { draw(list, r.center(), color); }).Size(160).At(0, 52);
    look.objLock = card.Icon("lock", 64).Top(18).Right(18);

    Widget plate = card.Panel(Plate::well, "State").Height(84).Bottom(28).Sides(20).Bind(look.textPlate);
    // `SkinCase` writes sprite 0 for a price and sprite 2 for a video, so the order of this list
    // has to stay.
    look.text = plate.Text({}, Style::label).Fill({12, 0, 12, 10}).Sprites({"coin", "gem", "video"});
    // Separate from the card's own tap: that one selects a locked look, and this one then pays or
    // starts the video.
    look.objAction = plate.TapArea("Action", [&look] { look.Action(); });
    look.objRing = card.FocusRing(Theme::tileRadius);
    return look;
}

void SkinCase::ShowState(State shown) {
    // In the order of `State`, whose value is the index; a new state needs its role here.
    constexpr Role roles[] = {Role::confirm, Role::info, Role::primary, Role::video};
    textPlate->plate = Plate::Of(roles[int(shown)], Theme::rowButtonHeight);
    // The look in use stays tinted without being selected.
    const bool standsOut = selected || shown == State::inUse;
    background->plate = standsOut ? Plate::Tinted(Theme::TonesOf(roles[int(shown)]).top) : Plate::tile;
    objLock->SetActive(shown == State::forCoins || shown == State::forVideo);
}
