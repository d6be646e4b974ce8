/*
 * Builds the confirmation popup: a clipped well for the goods, the question, and a button whose
 * label is kept so that each purchase can write its price there.
 */
#include "ui/frame/MenuBuyPopup.h"

#include "ui/kit/Kit.h"

void MenuBuyPopup::Build() {
    Widget popup =
        MenuCanvas::Popup(node(), {.title = "buy_title", .onClose = [this] { SelectClose(); }, .width = 820});
    Widget well = popup.Panel(Plate::well).Height(380).Clipped(Theme::rowRadius);
    well.Rays(700, Theme::white);
    rewardTransform = well.Box("Item").Fill(30).AsGrid(Vector2{260});
    popup.Paragraph("buy_question", Style::item);
    textAction = popup.Button("Buy", Role::primary, {}, [this] { SelectAction(); }).Size(460, Theme::mainButtonHeight);
}
