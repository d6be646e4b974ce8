/*
 * Lays out the quit question, in which giving up wears the danger role and playing on the confirm
 * role.
 */
#include "ui/level/MenuPauseToMenu.h"

#include "ui/kit/Kit.h"

void MenuPauseToMenu::Build() {
    Widget popup = MenuCanvas::Popup(node(), {.title = "quit_title", .width = 860});
    popup.Icon("heart_broken", 220);
    popup.Paragraph("quit_question", Style::item);
    Widget buttons = popup.Row();
    buttons.Button("Yes", Role::danger, "quit_yes", [this] { Yes(); }).Wide();
    buttons.Button("No", Role::confirm, "quit_no", [this] { No(); }).Wide();
}
