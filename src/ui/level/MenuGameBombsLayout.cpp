/*
 * Builds the row of four slots, which stay hidden until they find a stack, and sets its height
 * above the bottom edge.
 */
#include "ui/level/MenuGameBombs.h"

#include "ui/kit/Kit.h"
#include "ui/level/MenuGameBombsItem.h"

void MenuGameBombs::Build() {
    Widget row = MenuCanvas::Overlay(node(), MenuLayer::hud, MenuCanvas::Entrance::fromBottom).Row(22).FitWidth();
    bombsTransform = row.Bottom(Theme::margin);
    for (int i = 0; i < bombsMax; ++i) bombItems[i] = MenuGameBombsItem::Add(row, i, MenuGameBombsItem::Type::hudSlot);
}

void MenuGameBombs::MakeRoomForBanner(float height) {
    // Sets the offset outright, so repeated calls do not add up and 0 restores the plain margin.
    Widget(*bombsTransform).Bottom(Theme::margin + height);
}
