/*
 * Lays out the info popup once, with the artifact on a stage coloured by its rarity, its skill
 * line and the equip button; `PrepareItemInfo` fills it at each opening.
 */
#include "economy/artifacts/MenuArtifactsInfo.h"

#include "economy/artifacts/ArtifactsItem.h"
#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "ui/kit/Kit.h"

// The title and height given here are just starting values: the name is set through `text_header`
// and the height through `rectPopup`.
void MenuArtifactsInfo::Build() {
    // As high as the reward popup, whose cards can open it.
    Widget popup = MenuCanvas::Popup(node(), {.title = "artifacts_name0",
                                              .onClose = [this] { SelectClose(); },
                                              .height = popupHeight,
                                              .layer = MenuLayer::reward});
    rectPopup = popup;
    text_header = popup["Ribbon"];

    Widget stage = popup.Panel(Plate::well, "Stage").Height(372).Top(104).Sides(Theme::popupPadding).Bind(img_state);
    // The rays have a clipped box of their own, so the card bobbing at the same spot is not cut
    // off.
    stage.Box().Clipped(Theme::rowRadius).Rays(900, Theme::white).At(-220, 50);
    equipItem = ArtifactsItem::Add(stage.Box().Size(230).At(-220, 50).Animated(Motion::bob), "Artifact", 230);
    equipItem->ForceNonSelectable();
    text_state = stage.Text({}, Style::title).Width(460).At(160, 104);
    stage.Text("artifacts_used_up", Style::body).Size(440, 100).At(160, 4);
    skill = MenuArtifactsItemInfo::Add(stage.Box("Skill").AsColumn().Sides(14).Bottom(14));
    // Replaces the dark plate that `Add` gives each skill line.
    skill->node().Get<Panel>()->plate = Plate::pill.Rounded(Theme::smallButtonRadius);

    popup.Button("Equip", Role::confirm, {}, [this] { Equip(); }).Width(460).Bottom(68).Bind(butAction, text_equip);
}

void MenuArtifactsInfo::ShowRarity(int state) {
    const Color tone = Theme::Rarity(state);
    img_state->plate.face = {tone.Mixed(Theme::white, 0.5f), tone};
}
