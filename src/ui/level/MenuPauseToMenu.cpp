/*
 * Carries out the answer to the quit question; a yes closes the pause popup, and this question
 * with it, before the level ends.
 */
#include "ui/level/MenuPauseToMenu.h"

#include "framework/data/SessionData.h"
#include "gameplay/flow/GameLogic.h"
#include "ui/level/MenuPause.h"

void MenuPauseToMenu::Yes() {
    Sound(SndInterface::click_select);
    MenuPause::Instance->HideMenu();
    // Set before GameEnded, so that whatever runs inside that call already sees it.
    SessionData::data->GameCanceled = true;
    GameLogic::Instance->GameEnded(false);
}

void MenuPauseToMenu::No() {
    Sound(SndInterface::click_close);
    HideMenu();
}
