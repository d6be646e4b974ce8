/*
 * Builds the artifacts tab once, from back to front: the inventory, the veil of the swap question,
 * then the equip area. It fills the arrays that `MenuArtifacts` later redraws by index, so the
 * order of building is part of what the other methods rely on.
 */
#include "economy/artifacts/MenuArtifacts.h"

#include "economy/artifacts/ArtifactsItem.h"
#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

namespace {

constexpr float equipHeight = 770, slotSize = 230, cellSize = 168;

}  // namespace

void MenuArtifacts::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::page, Backdrop::event);
    MenuCanvas::BackdropOf(page).As<Backdrop>().raysHeight = 0.78f;
    BuildInventory(
        page.Panel(Plate::popup, "Inventory")
            .Fill({Theme::margin, Theme::topBarHeight + equipHeight + 46, Theme::margin, Theme::tabBarHeight + 44}));

    Widget veil = page.Box("Swap").Hidden().Bind(imgSelection);
    veil.Dim();
    Widget question = veil.Panel(Plate::tile).Size(860, 220).Top(Theme::topBarHeight + equipHeight + 90);
    question.Icon("vase", 140).Left(36);
    question.Paragraph("artifacts_swap", Style::item).Width(600).At(80, 6);

    // Comes after the veil to lie above it, which keeps the slots in view and open to taps while
    // the inventory is dimmed.
    BuildEquipArea(page.Box("Equipped").Height(equipHeight).Top(Theme::topBarHeight));
}

void MenuArtifacts::BuildEquipArea(Widget area) {
    area.Ribbon("nav_artifacts").Top(4);
    for (int i = 0; i < slotCount; ++i) {
        // The three stands are centred at -320, 0 and 320.
        Widget stand = area.Box("Stand").Size(slotSize).Top(186).X(float(i - 1) * 320);
        stand.Glow(440, Theme::epic.WithAlpha(0.7f));
        stand.Panel(Plate::Of(Role::primary, 56), "Plinth").Size(slotSize + 50, 56).Bottom(-48);
        equippedArtifacts[i] = ArtifactsItem::Add(stand, fmt::format("Slot{}", i), slotSize);
        // Not hidden here: `ShowMenu` switches the arrows off through `EquippedSelectionView`.
        objArrows[i] = stand.Icon("promote", 96).Bottom(-92).Animated(Motion::bob);
        prt_equip[i] = stand.Burst();
    }
    Widget skills = area.Panel(Plate::dark, "Skills").Height(290).Bottom().Sides(Theme::margin);
    Widget lines = skills.Box("Lines").AsColumn(10).Sides(12, 12).At(0, 0);
    for (auto& line : artifactSkills) line = MenuArtifactsItemInfo::Add(lines);
    // Shares the panel with the skill lines, and has text only when no line is shown.
    textSkillsInfo = skills.Text({}, Style::plain.Sized(40)).Fill(40);
}

void MenuArtifacts::BuildInventory(Widget panel) {
    panel.Text("artifacts_inventory", Style::heading.Sized(46)).Width(320).Top(34).Left(52).AlignLeft();
    panel.Text("artifacts_used_up", Style::note).Size(570, 76).Top(30).Right(52).AlignRight();
    Widget list = panel.GridList("List", Vector2{cellSize}, columns, 18).Fill({26, 108, 26, 44});
    list.content().Padding({20, 22});
    viewportOptimizer = list.Add<ViewportOptimizer>();
    // Rarity outside and family inside, as `OnCreated` works out each card's artifact from its
    // index alone.
    for (int state = 0; state < ArtifactData::rarities; ++state) {
        for (int id = 0; id < ArtifactData::idsPerRarity; ++id) {
            auto& card =
                ArtifactsItem::Add(list.content(), fmt::format("{}{}", EnumName(ArtifactState(state)), id), cellSize);
            // Goes on the face and not on the cell, so hiding what is drawn leaves the card its
            // place in the grid.
            card.face().Add<ViewportVis>();
            artifacts.push_back(card);
        }
    }
    // Enough to fill the grid when the inventory is empty; `SortInventory` hides those not needed.
    for (int i = 0; i < leastCells; ++i) vacantCells.push_back(list.content().Panel(Plate::well, "Vacant"));
}
