/*
 * Builds both forms of the curtain on one page: the veil, and the opaque backdrop with its tip
 * scene. The scene is a box apart from the backdrop, so `ShowMenu` has to switch the two together.
 */
#include "ui/frame/MenuProcessing.h"

#include "ui/kit/Kit.h"

void MenuProcessing::Build() {
    Widget screen = MenuCanvas::Page(node(), MenuLayer::processing);
    objFlatBack = MenuCanvas::BackdropOf(screen);

    Widget veil = screen.Box("Veil").Bind(objAlphaBack);
    veil.Dim();
    veil.Spinner();

    Widget curtain = screen.Box("Tips").Bind(objTips);
    curtain.Rays(1500, Theme::pale.WithAlpha(0.35f)).At(0, 260);
    curtain.Sparkles();
    curtain.Icon("building", 460).At(0, 300).Animated(Motion::breathe);
    curtain.Icon("sticky", 200).At(-280, 130).Turned(14).Animated(Motion::bob);
    curtain.Icon("timed", 200).At(280, 130).Turned(-14).Animated(Motion::bob, 0.6f);
    curtain.Text("processing_next", Style::title).At(0, -70);
    curtain.Spinner(110).At(0, -210);

    Widget tip = curtain.Panel(Plate::tile).Width(900).AsColumn(0, {48, 56, 48, 56}).FitHeight().At(0, -520);
    // Left empty here, as each raising of the opaque curtain sets the next tip.
    textTips = tip.Paragraph({}, Style::item);
    tip.Tag("processing_tip", Role::primary).Pin({0.5f, 1}).Scaled(1.4f);
}
