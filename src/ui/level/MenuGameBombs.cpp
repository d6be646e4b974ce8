/*
 * Opens the bomb bar and passes each refresh on to all of its slots.
 */
#include "ui/level/MenuGameBombs.h"

#include "ui/level/MenuGame.h"
#include "ui/level/MenuGameBombsItem.h"

void MenuGameBombs::AddHudRects(std::vector<Rect>& rects) const {
    MenuGame::AddRect(rects, bombsTransform.get());
}

void MenuGameBombs::ShowMenu() {
    isShow = true;
    // Undoes the lift for an earlier banner. `MenuGame` asks for the new banner only after this
    // call.
    MakeRoomForBanner(0);
    MenuGame::ShowCanvas(*uiAnim);
    SyncBombs();
}

void MenuGameBombs::SyncBombs() {
    for (const auto& item : bombItems) item->SyncBomb();
}

void MenuGameBombs::RefreshBombs() {
    for (const auto& item : bombItems) item->RefreshBomb();
}
