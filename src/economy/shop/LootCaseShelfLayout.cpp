/*
 * Lays out the three loot case tiles and wires their buttons, leaving the texts to be filled in
 * through the references that the shelf keeps. The helpers in the unnamed namespace give the tiles
 * the same frame, animated art and dark text well. Build joins them and stores each label and
 * button in the component as it goes. A press goes through the MenuShop singleton, which hands it
 * on to ShopManager, so no price or stock is decided here.
 */
#include "economy/ads/RVItemText.h"
#include "economy/shop/LootCaseShelf.h"
#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float buttonHeight = 124;
constexpr Style buttonText = Style::label.Sized(36);

Widget Tile(Widget parent, std::string name, const Caption& title, Color tone) {
    Widget tile = parent.Panel(Plate::Tinted(tone), std::move(name)).AsColumn(16, {24, 16, 24, 32});
    tile.Text(title, Style::button.Sized(46));
    return tile;
}

void Art(Widget parent, std::string_view icon, float size) {
    Widget art = parent.Box("Art").Size(size);
    // The glow reaches past the icon: at size 280 it is 448 across.
    art.Glow(size * 1.6f);
    art.Icon(icon, size).Turned(6).Animated(Motion::bob);
    art.Sparkles();
    art.Add<ViewportVis>();
}

/// A dark well, on which the rarities' colours read.
Widget Notes(Widget parent, float height) {
    return parent.Panel({.face = {Theme::ink, Theme::track}}).Height(height).AsColumn(4, {14, 8});
}

// The paragraph is created empty; the caller has to keep the returned widget as a label reference,
// or nothing could set its text later.
Widget Note(Widget notes) {
    return notes.Paragraph({}, Style::plain);
}

}  // namespace

LootCaseShelf& LootCaseShelf::Build(Widget superSection, Widget section) {
    // The component lives on the node of `section`, although the super tile hangs under
    // `superSection`. Both sections therefore have to last as long as the shelf is used.
    LootCaseShelf& shelf = section.Add<LootCaseShelf>();
    // One widget supplies two of the references, as the button and as its own label, so a change
    // through either shows on the same control. The badge is a separate node.
    const auto open = [](Widget row, std::string name, Widget::Action action) {
        Widget button = row.Button(std::move(name), Role::primary, {}, std::move(action));
        button.Height(buttonHeight).Wide().Styled(buttonText);
        return OpenButton{button, button, button.Badge()};
    };
    const auto video = [](Widget row, Widget::Action action) {
        return VideoButton(row, "Video", "Free", std::move(action)).Height(buttonHeight).Wide().Styled(buttonText);
    };

    Widget super = Tile(superSection, "SuperCase", "shop_lootcase_super", Theme::highlight);
    Widget showcase = super.Row();
    Art(showcase, "case3", 280);
    // The well is as tall as the art beside it, 280, which keeps the two halves of the row level.
    Widget notes = Notes(showcase, 280);
    shelf.textLootCaseSuperContains = Note(notes);
    shelf.textLootCaseSuperSpecial = Note(notes);
    Widget buttons = super.Row();
    shelf.openSuper = open(buttons, "Open", [] { MenuShop::Instance->SelectSuperLootCase(0); });
    shelf.openSuperTen = open(buttons, "OpenTen", [] { MenuShop::Instance->SelectSuperLootCase(1); });

    Widget pair = section.Row();
    Widget simple = Tile(pair, "SimpleCase", "shop_lootcase_simple", Theme::rare);
    Art(simple, "case", 200);
    shelf.textLootCaseSimpleContains = Note(Notes(simple, 230));
    // `buttons` and `notes` are reused from tile to tile, so each must be reassigned before the
    // next tile adds to it.
    buttons = simple.Row(16);
    shelf.openSimple = open(buttons, "Open", [] { MenuShop::Instance->SelectSimpleLootCase(); });
    shelf.objButLootCaseSimpleFree = video(buttons, [] { MenuShop::Instance->SelectSimpleLootCaseAds(); });

    Widget epic = Tile(pair, "EpicCase", "shop_lootcase_epic", Theme::epic);
    Art(epic, "case2", 200);
    notes = Notes(epic, 230);
    shelf.textLootCaseEpicContains = Note(notes);
    shelf.textLootCaseEpicSpecial = Note(notes);
    buttons = epic.Row(16);
    shelf.openEpic = open(buttons, "Open", [] { MenuShop::Instance->SelectEpicLootCase(); });
    shelf.objButLootCaseEpicFree = video(buttons, [] { MenuShop::Instance->SelectEpicLootCaseAds(); });
    return shelf;
}
