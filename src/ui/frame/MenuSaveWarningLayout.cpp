/*
 * Builds the notice as a strip near the top, with an icon beside two empty labels that are filled
 * when trouble is found. Its height follows the words, as the message may hold a whole file path.
 */
#include "ui/frame/MenuSaveWarning.h"

#include "ui/kit/Kit.h"

void MenuSaveWarning::Build() {
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::effects);
    Widget notice = screen.Panel(Plate::Tinted(Theme::TonesOf(Role::danger).top), "Notice")
                        .Width(980)
                        .AsRow(28, {36, 28, 36, 28})
                        .FitHeight()
                        .Top(200);
    notice.As<Graphic>().takesTaps = false;
    notice.Icon("exclaim", 110);
    Widget words = notice.Column(8).AlignLeft();
    textTitle = words.Text({}, Style::item).AlignLeft();
    textMessage = words.Paragraph({}, Style::body.Sized(30)).AlignLeft().Literal();
}
